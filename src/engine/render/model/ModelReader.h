#pragma once

#include "engine/render/model/Model.h"

namespace Engine {

/// The picture whose resource path is at `path`, which is where a missing one is reported.
PicturePtr ReadPicture(const Json& path);

/// Reads a resource path, or a part written in place. `palette` holds over the model's own.
ModelPtr ReadModel(const Json& json, const std::optional<Json>& palette = {});

}  // namespace Engine
