/*
 * Gives each surface an ImGui context of its own and runs one ImGui frame per OnUpdate: pointer,
 * NewFrame, Build, Render. Draw then replays the finished draw lists through the Painter. ImGui's
 * current context is global, so OnUpdate and Draw both select theirs first. ImGui counts y
 * downwards and the canvas upwards, so positions are flipped on the way in and on the way out.
 */
#include "game/devtools/ImGuiSurface.h"

#include <imgui.h>

#include "engine/canvas/paint/Painter.h"
#include "engine/canvas/text/FontSet.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"

namespace Quorval {
namespace {

constexpr float FontSize = 17;

TexturePtr BuildFont(ImFontAtlas& atlas) {
    atlas.AddFontFromFileTTF(Use<FontSet>().RegularFile().c_str(), FontSize, nullptr, atlas.GetGlyphRangesCyrillic());
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    // One byte per pixel, copied out of the atlas, which owns `pixels`.
    return std::make_shared<Texture>(width, height, PixelFormat::Coverage,
                                     std::vector(pixels, pixels + width * height));
}

void Paint(Painter& painter, const Rect& screen, const TexturePtr& font, const ImDrawList& list,
           const ImDrawCmd& command) {
    // On a screen from (0, 0) to (1280, 720), ImGui's (100, 50) becomes (100, 670).
    const auto place = [&](float x, float y) { return Vec2(screen.min.x + x, screen.max.y - y); };
    const ImVec4 clip = command.ClipRect;
    const Painter::Scope scope(painter);
    // ClipRect holds left, top, right and bottom, so the corners run from the lower left
    // counter-clockwise.
    painter.ClipInside(
        std::array{place(clip.x, clip.w), place(clip.z, clip.w), place(clip.z, clip.y), place(clip.x, clip.y)});

    std::array<DrawVertex, 3> triangle;
    for (unsigned i = 0; i < command.ElemCount; ++i) {
        const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[static_cast<int>(command.IdxOffset + i)]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        triangle[i % 3] = {
            place(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
        // Every third index completes a triangle: six indices fill at i = 2 and i = 5. Solid
        // shapes use the font texture too, as ImGui points them at a white spot in it.
        if (i % 3 == 2) painter.Fill(triangle, font);
    }
}

}  // namespace

void ImGuiSurface::ContextDeleter::operator()(ImGuiContext* context) const {
    ImGui::DestroyContext(context);
}

void ImGuiSurface::OnCreate() {
    _context.reset(ImGui::CreateContext());
    ImGui::SetCurrentContext(_context.get());
    // Keeps ImGui from reading or writing its settings file.
    ImGui::GetIO().IniFilename = nullptr;
    _font = BuildFont(*ImGui::GetIO().Fonts);
    Use<Input>().fingerDown.Connect(*this, [this](const Finger& finger) {
        // Without the check, a press made while the surface is not running would wait in `_press`
        // and count at the next update.
        if (IsRunning()) _press = finger.position;
    });
}

void ImGuiSurface::OnUpdate() {
    ImGui::SetCurrentContext(_context.get());
    const Vec2 size = GetWidget().Size();
    ImGui::GetIO().DisplaySize = {size.x, size.y};
    // ImGui requires a time step above zero, which a stopped or very fast frame might not give.
    ImGui::GetIO().DeltaTime = std::max(Clock::UnscaledDelta(), 0.001f);
    FeedPointer(size);
    ImGui::NewFrame();
    Build();
    ImGui::Render();
}

void ImGuiSurface::FeedPointer(Vec2 screenSize) {
    const Input& input = Use<Input>();
    // A tap that began and ended between two updates still counts as held for one frame, and the
    // next frame releases it, which ImGui needs to see a click.
    std::optional<Vec2> held = std::exchange(_press, std::nullopt);
    if (const auto finger = input.FindFinger(0); finger && !finger->captured) held = finger->position;

    ImGuiIO& io = ImGui::GetIO();
    io.MouseDown[0] = held.has_value();
    io.MouseWheel = input.Wheel();
    // With neither a finger nor a hover the old position stays, so the release falls on the button
    // that was pressed.
    if (const auto point = held ? held : input.Hover()) io.MousePos = {point->x, screenSize.y - point->y};
}

Vec2 ImGuiSurface::LastItemCentre() const {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {(min.x + max.x) / 2, ImGui::GetIO().DisplaySize.y - (min.y + max.y) / 2};
}

void ImGuiSurface::Draw(Painter& painter, const Rect& rect) {
    ImGui::SetCurrentContext(_context.get());
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data until the first Render.
    if (!data) return;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) Paint(painter, rect, _font, *list, command);
    }
}

}  // namespace Quorval
