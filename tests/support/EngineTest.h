#pragma once

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// A running engine without drawing, with a scratch content folder in front of the shipped one.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30;

    void WriteContent(const std::string& file, std::string_view text) {
        Files::WriteAtomically(content.Path() / file, text);
    }
    void Step(int frames = 1) {
        while (frames-- > 0) runtime->Step(FrameSeconds);
    }

    Files::TemporaryFolder content;
    std::optional<Runtime> runtime{RuntimeOptions{.contentFolders = {content.Path()}, .seed = 1}};
};

}  // namespace Engine
