/*
 * Draws small scenes and compares pixels read back from screenshots with colours worked out by
 * hand, then checks pictures, their cache on disk and the timekeeping of behaviours without
 * drawing. Seen ties the drawing tests together: it projects a world point through the camera,
 * takes a fresh screenshot and reads the pixel there, so projection and rendering must agree.
 * Changes to the scene therefore show at the next Seen without a Step, and each call costs a whole
 * frame.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Picture.h"
#include "engine/render/Window.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// Viewport y rises from the bottom while pixel rows run from the top, hence the 1 - y. In a 320 by
// 180 image (0.5, 0.5) reads column 160 of row 90. Needs x below 1 and y above 0, since y = 0
// would give the row after the last, and four bytes per pixel.
Vec4 PixelAt(const Texture& texture, Vec2 viewport) {
    const auto x = std::size_t(viewport.x * float(texture.Width()));
    const auto y = std::size_t((1 - viewport.y) * float(texture.Height()));
    const auto pixel = texture.Pixels().subspan((y * texture.Width() + x) * 4);
    return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

// Blue is not looked at, so magenta counts as red too; nearly transparent pixels do not count.
int CountRed(const Texture& texture) {
    int count = 0;
    const auto pixels = texture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        count += pixels[i] > 200 && pixels[i + 1] < 100 && pixels[i + 3] > 200;
    return count;
}

MATCHER_P(IsAbout, expected, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    // Alpha is dropped, and the tolerance applies to the distance over all three channels
    // together, not to each. Points in space are compared the same way.
    return glm::distance(Vec3(arg), expected) < 0.03f;
}

/// A real graphics context, with a camera at the origin that looks along +z.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        // The runtime is put in place before the camera is created, because emplace destroys
        // whichever runtime was there before.
        runtime.emplace(RuntimeOptions{
            .contentFolders = {content.Path()}, .size = {320, 180}, .drawing = true, .offscreen = true, .seed = 1});
        camera = Object::Create("Camera").Add<Camera>();
        WriteContent("Cube.model.json", R"({"box": 2})");
    }

    // Unlit, so the tint reaches the screen unchanged by light and can be compared directly. The
    // model is 2 wide: at scale 1 its faces lie 1 from the position.
    static ModelRenderer& AddCube(Vec3 position, Color tint, Vec3 scale = Vec3(1)) {
        auto& renderer = Object::Create("Cube").Add<ModelRenderer>();
        renderer.model = Resources::Load<Model>("Cube");
        renderer.tint = tint;
        renderer.unlit = true;
        renderer.Self().SetPosition(position);
        renderer.Self().SetLocalScale(scale);
        return renderer;
    }

    Vec4 Seen(Vec3 point) const { return PixelAt(*Use<Graphics>().Screenshot(), camera->WorldToViewport(point)); }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, ThingsShowWhereTheCameraProjectsThem) {
    camera->Self().SetEuler({0, 90, 0});
    const Vec3 point{10, 2, -4};
    AddCube(point, {1, 0, 0});
    // Exactly twice as far along the same line of sight, so this cube is hidden behind the red
    // one.
    AddCube({20, 4, -8}, {0, 1, 0});
    AddCube({-10, 0, 0}, {0, 0, 1});

    // Screen coordinates have their centre at (640, 360) although the window is only 320 by 180.
    const Vec3 screen = camera->WorldToScreen(point);
    EXPECT_GT(screen.x, 640) << "heading 90 has -z on its right";
    EXPECT_GT(screen.y, 360);
    EXPECT_THAT(camera->ScreenToWorld(screen), IsAbout(point));
    // Depth is signed, so a point 10 behind the camera gives -10 rather than a place in front.
    EXPECT_NEAR(camera->WorldToScreen({-10, 0, 0}).z, -10, 1e-3f);
    for (const int quality : {0, 1}) {
        Use<Graphics>().SetQuality(quality);
        EXPECT_THAT(Seen(point), IsAbout(Vec3(1, 0, 0)));
        EXPECT_EQ(Use<Graphics>().LastFrame().drawCalls, 2u) << "what is behind the camera is culled";
    }
}

TEST_F(DrawingTest, GlassBlendsFarToNearAndTheOverlayCoversAll) {
    // The cubes are added near to far, so the right blend can only come from sorting.
    AddCube({0, 0, 5}, {1, 0, 0, 0.5f});
    // The negative scale mirrors the cube, which must still show its front.
    AddCube({0, 0, 9}, {0, 1, 0, 0.5f}, {-1, 1, 1});
    AddCube({0, 0, 13}, {0, 0, 1});
    // From the back, blue (0, 0, 1) under half green gives (0, 0.5, 0.5), and half red over that
    // gives (0.5, 0.25, 0.25).
    EXPECT_THAT(Seen({0, 0, 5}), IsAbout(Vec3(0.5f, 0.25f, 0.25f)));

    const auto green = std::make_shared<Texture>(1, 1, PixelFormat::Rgba, std::vector<std::uint8_t>{0, 255, 0, 255});
    Use<Graphics>().overlay.Connect(*camera, [&](DrawList& list) {
        // The quad covers the whole window, but the rectangle clips it to the top 80 rows. With
        // the last field set the texture is drawn in grey.
        list.AddQuad({green, PixelRect{0, 0, 320, 80}, true}, {{0, 0}}, {{320, 0}}, {{320, 180}}, {{0, 180}});
    });
    // Pure green turns into a grey of 0.59, its share of brightness; red below gives 0.3.
    EXPECT_THAT(Seen({0, 0.8f, 5}), IsAbout(Vec3(0.59f)));
    // The middle of the view is at row 90, beneath the clipped quad, and keeps the colours of the
    // scene.
    EXPECT_THAT(Seen({0, 0, 5}), IsAbout(Vec3(0.5f, 0.25f, 0.25f)));

    // Changes the shared texture after it has been drawn, so the new pixels must reach the
    // graphics context again.
    green->Update({0, 0, 1, 1}, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    Use<Window>().Resize({320, 200});
    EXPECT_THAT(Seen({0, 0.8f, 5}), IsAbout(Vec3(0.3f)));
}

TEST_F(DrawingTest, ATextureDrawnSmallShowsTheMeanOfItsPixels) {
    // Red and blue in one-pixel squares; the odd sizes leave a last row and column without a partner.
    for (const glm::ivec2& size : {glm::ivec2(64, 64), glm::ivec2(63, 17), glm::ivec2(1, 9)}) {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const bool red = (x + y) % 2 == 0;
                pixels.insert(pixels.end(), {std::uint8_t(red ? 255 : 0), 0, std::uint8_t(red ? 0 : 255), 255});
            }
        }
        const auto checks =
            std::make_shared<Texture>(size.x, size.y, PixelFormat::Rgba, std::move(pixels), Sampling{.mipmaps = true});
        const auto link = Use<Graphics>().overlay.Connect(*camera, [&](DrawList& list) {
            list.AddQuad({checks}, {{0, 0}, {0, 0}}, {{320, 0}, {1, 0}}, {{320, 180}, {1, 1}}, {{0, 180}, {0, 1}});
            // Drawn second and only 2 pixels wide, this quad covers the corner of the large one.
            list.AddQuad({checks}, {{0, 0}, {0, 0}}, {{2, 0}, {1, 0}}, {{2, 2}, {1, 1}}, {{0, 2}, {0, 1}});
        });
        const TexturePtr shot = Use<Graphics>().Screenshot();
        // Row 0.001 * 180 and column 0.001 * 320 both truncate to 0, a pixel inside the small
        // quad.
        EXPECT_THAT(PixelAt(*shot, {0.001f, 0.999f}), IsAbout(Vec3(0.5f, 0, 0.5f))) << size.x << "x" << size.y;
        EXPECT_GT(CountRed(*shot), 100) << "drawn large, its own pixels show";
        // The handler refers to this round's texture and would otherwise still be called after
        // that variable is gone.
        Use<Graphics>().overlay.Disconnect(link);
    }
}

TEST(TextureTest, PixelsSampledOtherwiseAreSharedUntilEitherChanges) {
    const Texture plain(2, 1, PixelFormat::Rgba, {1, 2, 3, 4, 5, 6, 7, 8});
    Texture repeating(plain, {.repeat = true});
    EXPECT_TRUE(repeating.GetSampling().repeat);
    // The same address shows that the second texture took no copy of the pixels.
    EXPECT_EQ(repeating.Pixels().data(), plain.Pixels().data());

    // The first write must part the two textures, or the const one would change as well.
    repeating.Update({1, 0, 1, 1}, std::array<std::uint8_t, 4>{9, 9, 9, 9});
    EXPECT_THAT(plain.Pixels(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(repeating.Pixels(), testing::ElementsAre(1, 2, 3, 4, 9, 9, 9, 9));
    // Only the updated rectangle is reported as changed, not the whole texture.
    EXPECT_EQ(repeating.TakeChanges(), (PixelRect{1, 0, 1, 1}));
}

TEST_F(DrawingTest, TheShadowMapDarkensTheGroundUnderAModel) {
    // With sky and bounce light black, the sun straight overhead is the only light, so shade is
    // exactly 0 and open ground exactly 1.
    WriteContent("Noon.json", R"({"Environment": {"sunElevation": 90, "shadowRange": 20, "skyLight": "#000000",
                                                  "bounceLight": "#000000", "sunLight": "#FFFFFF"}})");
    Instantiate("Noon");
    // Lit, unlike other cubes, since an unlit ground would ignore the shadow. Its top is at -4 + 1
    // = -3, the height looked at below.
    AddCube({0, -4, 12}, {}, {10, 1, 10}).unlit = false;
    AddCube({0, 2, 12}, {});
    EXPECT_THAT(Seen({0, -3, 12}), IsAbout(Vec3(0)));
    // The upper cube shades x from -1 to 1, so x = 4 lies in full sun.
    EXPECT_THAT(Seen({4, -3, 12}), IsAbout(Vec3(1)));
}

TEST_F(DrawingTest, AnOutlineCanShowThroughAWall) {
    AddCube({0, 0, 5}, {0, 0, 1}, {5, 5, 1});
    auto& outline = AddCube({0, 0, 12}, {0, 1, 0}).Self().Add<Outline>();
    outline.width = 8;
    // The wall is blue and the cube green, so red pixels can only belong to the outline.
    EXPECT_GT(CountRed(*Use<Graphics>().Screenshot()), 100);
    EXPECT_THAT(Seen({0, 0, 12}), IsAbout(Vec3(0, 0, 1))) << "only the rim shows";

    outline.throughWalls = false;
    EXPECT_EQ(CountRed(*Use<Graphics>().Screenshot()), 0);
}

TEST_F(DrawingTest, ParticlesAndTrailsShowAndPass) {
    WriteContent("Burst.json", R"({"position": [0, 0, 10],
        "ParticleSystem": {"burst": 5, "duration": 0.1, "life": 0.5, "colors": "#FF0000"}})");
    auto& particles = Instantiate("Burst").Require<ParticleSystem>();
    auto& trail = Object::Create("Shot").Add<Trail>();
    trail.tint = {0, 1, 0};
    trail.width = {1, 1};
    trail.blend = Blend::Alpha;
    // The trail grows from the places its object passes through, so a Step follows each move. The
    // look at x = 1 below falls between two of them.
    for (const float x : {-4.f, 0.f, 4.f}) {
        trail.Self().SetPosition({x, 3, 10});
        Step();
    }
    EXPECT_THAT(Seen({0, 0, 10}), IsAbout(Vec3(1, 0, 0)));
    EXPECT_THAT(Seen({1, 3, 10}), IsAbout(Vec3(0, 1, 0)));

    // Long enough for the particles' 0.5 s of life and for the trail to fade; the frame below then
    // holds no triangle at all.
    Step(20);
    EXPECT_FALSE(particles.IsAlive());
    EXPECT_EQ(Use<Graphics>().LastFrame().triangles, 0u);
}

TEST_F(DrawingTest, APictureRepeatedFinerThanPixelsShowsTheMeanOfItsColours) {
    // Two columns of red and two of blue, repeated far more often than the cube has pixels.
    WriteContent("Checks.svg", R"(<svg width="4" height="4"><rect width="2" height="4" fill="#FF0000"/>
                                  <rect x="2" width="2" height="4" fill="#0000FF"/></svg>)");
    WriteContent("Striped.model.json", R"({"box": 2, "color": "#FFFFFF", "picture": "Checks", "tiles": [64, 64]})");
    // A white tint leaves the picture's own colours as they are.
    auto& striped = AddCube({0, 0, 6}, {1, 1, 1});
    striped.model = Resources::Load<Model>("Striped");
    EXPECT_THAT(Seen({0, 0, 6}), IsAbout(Vec3(0.5f, 0, 0.5f))) << "every smaller level is made and averaged";
}

TEST_F(DrawingTest, PicturesComeAtTheSizeAskedFor) {
    WriteContent("Dot.svg", R"(<svg stroke-width="9" width="20" height="10" data-border="1 2 3 4">
                               <rect width="10" height="10" fill="#FF0000"/></svg>)");
    const PicturePtr dot = Resources::Load<Picture>("Dot");
    EXPECT_EQ(dot->Size(), Vec2(20, 10));
    // The third number of the border is the right side.
    EXPECT_EQ(dot->GetBorder().right, 3);
    EXPECT_EQ(dot->TextureAt(2)->Width(), 40);
    // Nearby scales share one texture: the pointers are equal, not merely the pixels.
    EXPECT_EQ(dot->TextureAt(1.9f), dot->TextureAt(2));
    // The red half is 10 by 10, which makes 20 by 20 pixels at scale 2.
    EXPECT_EQ(CountRed(*dot->TextureAt(2)), 400);

    WriteContent("Cube.picture.json", R"({"model": "Cube", "size": [64, 48], "shadow": false})");
    // The same name finds the picture here and the model in AddCube, because the type asked for
    // decides.
    const TexturePtr portrait = Resources::Load<Picture>("Cube")->TextureAt(1);
    EXPECT_EQ(PixelAt(*portrait, {0.5f, 0.5f}).w, 1);
    // The portrait's background stays transparent: the cube fills the middle but not the edge.
    EXPECT_EQ(PixelAt(*portrait, {0.01f, 0.5f}).w, 0);

    WriteContent("Broken.png", "not a picture");
    EXPECT_THROW(Resources::Load<Picture>("Broken"), ContentError);
}

using NoDrawingTest = EngineTest;

TEST_F(NoDrawingTest, LargePicturesAreDrawnOnceAndKeptUntilTheirTextChanges) {
    const auto write = [&](std::string_view colour) {
        WriteContent("Wide.svg", fmt::format(R"(<svg width="640" height="480"><rect width="640" height="480"
                                                 fill="{}"/></svg>)",
                                             colour));
    };
    // Loads the picture anew on each call, so the result depends on the file in the cache and not
    // on a texture still in memory.
    const auto firstPixel = [](std::string_view name) {
        const TexturePtr texture = Picture::Load(std::string(name))->TextureAt(1);
        return std::vector<int>(texture->Pixels().begin(), texture->Pixels().begin() + 4);
    };
    const auto kept = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(Runtime::Options().dataFolder / "cache/pictures"))
            files.push_back(entry.path());
        return files;
    };

    write("#FF0000");
    EXPECT_EQ(firstPixel("Wide"), (std::vector{255, 0, 0, 255}));
    ASSERT_EQ(kept().size(), 1u);
    const std::filesystem::path file = kept().front();

    // Pixels changed in the file show: they were read, not drawn again.
    std::string bytes = *Files::Read(file);
    // The pixels are the last 640 * 480 * 4 bytes of the file, so this is the red byte of the
    // first one. The value 7 could not come from drawing the picture.
    bytes[bytes.size() - 640 * 480 * 4] = char(7);
    Files::WriteAtomically(file, bytes);
    EXPECT_EQ(firstPixel("Wide"), (std::vector{7, 0, 0, 255}));

    // One byte short is enough for the file to be refused; it must not be read as far as it goes.
    Files::WriteAtomically(file, bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(firstPixel("Wide"), (std::vector{255, 0, 0, 255})) << "a cut file is drawn anew";
    write("#0000FF");
    EXPECT_EQ(firstPixel("Wide"), (std::vector{0, 0, 255, 255})) << "another text is drawn anew";
    // The file for the old text was replaced, so edits do not pile up in the cache.
    EXPECT_EQ(kept().size(), 1u);

    // Drawn at another size, the picture keeps only that one.
    Picture::Load("Wide")->TextureAt(2);
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_NE(kept().front(), file);

    WriteContent("Small.svg", R"(<svg width="64" height="64"><rect width="64" height="64"/></svg>)");
    firstPixel("Small");
    // The count stays at the one file of the large picture.
    EXPECT_EQ(kept().size(), 1u) << "a small picture is quicker drawn than read";
}

TEST_F(NoDrawingTest, TheBehavioursStillKeepTimeAndProject) {
    WriteContent("Scene.json",
                 R"({"children": [{"name": "Low", "Camera": {"priority": -1}}, {"name": "Eye", "Camera": {}},
        {"name": "Smoke", "ParticleSystem": {"rate": 50, "duration": 0.5, "life": 1}}]})");
    Object& scene = Instantiate("Scene");
    const auto& smoke = *scene.GetBelow<ParticleSystem>();
    // The camera with priority -1 gives way to the other one; once that is inactive, it becomes
    // the main camera.
    EXPECT_THAT(Camera::Main()->WorldToScreen({0, 0, 5}), IsAbout(Vec3(640, 360, 5)));
    scene.Find("Eye")->SetActive(false);
    EXPECT_EQ(Camera::Main()->Self().Name(), "Low");

    Step(30);
    // Emission has ended after 0.5 s, but a particle born last would live until 1.5 s, so the
    // system counts as alive.
    EXPECT_TRUE(!smoke.IsPlaying() && smoke.IsAlive());
    // Without drawing no particles are made; only the time they would take is kept.
    EXPECT_EQ(smoke.Count(), 0u);
    Step(20);
    EXPECT_FALSE(smoke.IsAlive());
}

}  // namespace
}  // namespace Engine
