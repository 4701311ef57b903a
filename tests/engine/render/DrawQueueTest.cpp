#include <gmock/gmock.h>

#include "engine/render/effects/GroundPatch.h"
#include "engine/render/frame/DrawQueue.h"

namespace Engine {
namespace {

DrawQueue SeeingAll() {
    return {DrawQueue::Pass::Color, {.position = {0, 10, -30}}, glm::scale(Mat4(1), Vec3(1e-3f)), QualityLevels[0], {}};
}

const Bounds TankBox{{-2, 0, -3}, {2, 2, 3}};

Mat4 At(float x) {
    return glm::translate(Mat4(1), Vec3(x, 0, 0));
}

TEST(DrawQueueTest, BlobShadowsOfManyThingsDrawAsOneAndKeepTheirStrength) {
    DrawQueue queue = SeeingAll();
    for (int i = 0; i < 5; ++i) AddBlobShadow(queue, TankBox, At(float(i) * 8), i == 2 ? 0.5f : 1.0f);
    AddBlobShadow(queue, TankBox, At(50), 0);
    queue.Sort();

    ASSERT_EQ(queue.Items().size(), 1u);
    EXPECT_EQ(queue.TriangleCount(), 5u * 32);
    // The weaker blob is as dark as before: its strength is in its vertices, not in a tint of its own.
    std::vector<std::uint8_t> darkest;
    for (std::size_t blob = 0; blob < 5; ++blob) {
        std::uint8_t most = 0;
        for (std::size_t v = blob * 25; v < blob * 25 + 25; ++v)
            most = std::max(most, queue.Stream().vertices[v].color[3]);
        darkest.push_back(most);
    }
    EXPECT_NEAR(darkest[2], darkest[0] / 2.0, 1);
    EXPECT_EQ(darkest[1], darkest[0]);
}

TEST(DrawQueueTest, OnlyNeighboursInTheStreamWithTheSameLookJoin) {
    DrawQueue queue = SeeingAll();
    const auto streamTriangle = [&](Vec4 tint, float x, std::optional<DrawStage> stage = DrawStage::Decal) {
        for (const Vec3& corner : {Vec3(x, 0, 0), Vec3(x + 1, 0, 0), Vec3(x, 0, 1)}) queue.Stream().Add({corner});
        const auto first = std::uint32_t(queue.Stream().vertices.size() - 3);
        queue.Stream().AddTriangle(first, first + 1, first + 2);
        queue.AddStreamed({.material = {.blend = Blend::Alpha}, .tint = tint, .stage = stage}, {x, 0, 0});
    };
    streamTriangle(Vec4(1), 0);
    streamTriangle(Vec4(1), 2);
    streamTriangle(Vec4(1), 4, DrawStage::Transparent);  // drawn later, far to near
    streamTriangle(Vec4(1), 6);                          // as the first two, but not next to them in the stream
    streamTriangle(Vec4(1, 0, 0, 1), 8);                 // next in the stream, in another tint
    queue.Sort();

    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    for (const DrawItem& item : queue.Items()) ranges.emplace_back(item.firstIndex, item.indexCount);
    EXPECT_THAT(ranges,
                testing::ElementsAre(std::pair(0u, 6u), std::pair(9u, 3u), std::pair(12u, 3u), std::pair(6u, 3u)));
}

}  // namespace
}  // namespace Engine
