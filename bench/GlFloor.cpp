#include "bench/GlFloor.h"

#include "bench/Bench.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"
#include "engine/render/gl/Uploads.h"
#include "engine/render/model/Noise.h"
#include "engine/scene/Runtime.h"

namespace Bench {

using namespace Engine;

namespace {

constexpr std::string_view Shader = R"(
VARYING vec2 uv;
VARYING float light;
#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inNormal;
void main() {
    gl_Position = vec4(inPosition, 1.0);
    uv = inUv;
    light = 0.4 + 0.6 * max(dot(inNormal.xyz, vec3(0.6, 0.8, 0.0)), 0.0);
}
#else
uniform sampler2D picture;
out vec4 pixel;
void main() {
    pixel = vec4(texture(picture, uv).rgb * light, 1.0);
}
#endif
)";

/// Two sheets of 125 x 50 quads, the far one first so that both are shaded.
MeshPtr Sheets() {
    constexpr int Columns = 125, Rows = 50;
    auto mesh = std::make_shared<Mesh>();
    for (const float depth : {0.5f, 0.0f}) {
        for (int y = 0; y <= Rows; ++y) {
            for (int x = 0; x <= Columns; ++x) {
                const Vec2 share = Vec2(x, y) / Vec2(Columns, Rows);
                Vertex vertex{{share * 2.0f - 1.0f, depth}, share * 4.0f};
                vertex.SetNormal(glm::normalize(Vec3(Hash(x, y, 0), 1, Hash(x, y, 1))));
                mesh->Add(vertex);
            }
        }
        mesh->JoinGrid(Columns + 1, Rows + 1);
    }
    return mesh;
}

TexturePtr Speckles() {
    constexpr int Side = 256;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(Side * Side * 4);
    for (int i = 0; i < Side * Side * 4; ++i) pixels.push_back(ToByte(Hash(i, 0, 2)));
    return std::make_shared<Texture>(Side, Side, PixelFormat::Channels, pixels,
                                     Sampling{.repeat = true, .mipmaps = true});
}

}  // namespace

double GlFloorMilliseconds() {
    Runtime runtime{{.drawing = true, .offscreen = true}};
    const glm::ivec2 size = Use<Window>().Size();
    const MeshPtr mesh = Sheets();
    const TexturePtr texture = Speckles();
    double milliseconds = 0;
    Use<Graphics>().WithContext([&] {
        const Gl::Target target(size, 0);
        const Gl::Program program(Shader, "");
        Gl::Uploads uploads;
        uploads.Bind(mesh);
        uploads.Bind(texture, 0);
        program.Use();
        glViewport(0, 0, size.x, size.y);
        glEnable(GL_DEPTH_TEST);

        const auto draw = [&] {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glDrawElements(GL_TRIANGLES, GLsizei(mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
            glFinish();
        };
        milliseconds = MedianMilliseconds(draw);
    });
    return milliseconds;
}

}  // namespace Bench
