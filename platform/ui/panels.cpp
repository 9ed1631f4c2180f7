/*
 * Runs the developer panels on Dear ImGui and turns its output into overlay batches. Panels::run
 * opens a span in which the onGui callbacks may call the widgets; the first label, button or
 * toggle begins the library's frame, and run ends and renders it. paintPanels then copies the
 * result, so it belongs after run and before the next one. The flags below carry this state
 * between the functions. Panels count y from the top and overlays from the bottom, so y is turned
 * over on the way in and out.
 */
#include "platform/ui/panels.h"

#include <imgui.h>

#include <string>

#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/scene/overlay.h"
#include "platform/scene/runtime.h"
#include "platform/scene/texture.h"

namespace vellaro {
namespace {

constexpr float outlineWidth = 2;

// True only while run is calling the onGui callbacks.
bool running = false;
// A frame of Dear ImGui is begun by the first thing drawn, so a game without panels pays nothing for them.
bool frameBegun = false;
// Set by the first tapped that succeeds and cleared by the next run, so of two overlapping
// rectangles only the one asked first gets the release.
bool releaseUsed = false;
int widgetCount = 0;

// Batches keep a pointer to this texture, so it must stay at one address; it also outlives the
// library's context.
Texture& glyphs() {
    static Texture texture;
    return texture;
}

// The widgets have no window behind them, and the library's translucent blue is lost against a sky.
void darkenWidgets() {
    ImVec4* colors = ImGui::GetStyle().Colors;
    colors[ImGuiCol_Button] = colors[ImGuiCol_FrameBg] = {0.08f, 0.16f, 0.2f, 0.95f};
    colors[ImGuiCol_ButtonHovered] = colors[ImGuiCol_FrameBgHovered] = {0.16f, 0.36f, 0.42f, 1};
    colors[ImGuiCol_CheckMark] = {1, 0.8f, 0.3f, 1};
}

void createContext() {
    ImGui::CreateContext();
    darkenWidgets();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name the library does not store window settings on disk.
    io.IniFilename = nullptr;
    unsigned char* bytes = nullptr;
    // This call also builds the font atlas. The bytes belong to the library, hence the copy below,
    // which needs Color32 to be four bytes in the order red, green, blue, alpha.
    io.Fonts->GetTexDataAsRGBA32(&bytes, &glyphs().width, &glyphs().height);
    const auto* first = reinterpret_cast<const Color32*>(bytes);
    glyphs().pixels.assign(first, first + glyphs().width * glyphs().height);
}

Vector2 pointerFromTop() { return {Input::pointerPosition().x, Screen::size().y - Input::pointerPosition().y}; }

ImVec2 converted(Vector2 v) { return {v.x, v.y}; }

// False outside onGui.
bool beginFrame() {
    // Outside run this gives false. Within it, a frame already begun gives true with no further
    // work.
    if (!running || frameBegun) return running;
    if (!ImGui::GetCurrentContext()) createContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = converted(Screen::size());
    io.DeltaTime = Time::deltaTime;
    io.MousePos = converted(pointerFromTop());
    io.MouseDown[0] = Input::held();
    ImGui::NewFrame();
    // One bare window covers the screen, so that widgets can be put at any position in it. Its
    // Begin is matched by the End in run.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Panels", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    widgetCount = 0;
    return frameBegun = true;
}

// Widgets are told apart by their order, since two may have the same text.
std::string placeWidget(Rect rect, std::string_view text) {
    // The library shows only what stands before "##" but makes the widget's identity from the
    // whole string: two buttons "Buy" become "Buy##0" and "Buy##1". A press lasts several frames,
    // so a widget keeps it only while its number stays the same.
    ImGui::SetCursorScreenPos(converted(rect.min()));
    return std::string(text) + "##" + std::to_string(widgetCount++);
}

void drawText(Vector2 at, std::string_view text, const Panels::TextStyle& style, Color color) {
    const ImU32 ink = ImGui::GetColorU32({color.r, color.g, color.b, color.a});
    // Bold counts as 0 or 1 here: bold text gets a second stroke one pixel to the right.
    for (int stroke = 0; stroke <= style.bold; ++stroke) {
        ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), style.size, {at.x + stroke, at.y}, ink, text.data(),
                                                text.data() + text.size());
    }
}

void paintCommand(OverlayList& list, const ImDrawList& source, const ImDrawCmd& command) {
    const float height = Screen::size().y;
    for (unsigned i = 0; i < command.ElemCount; ++i) {
        // The overlay takes no indices, so each index is replaced by a copy of its vertex.
        const ImDrawVert& corner = source.VtxBuffer[source.IdxBuffer[static_cast<int>(command.IdxOffset + i)]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(corner.col);
        list.vertices.push_back({{corner.pos.x, height - corner.pos.y},
                                 {corner.uv.x, corner.uv.y},
                                 Color32::from({color.x, color.y, color.z, color.w})});
    }
    // The library gives left, top, right and bottom; the overlay wants a corner and a size. With a
    // height of 600, (10, 20, 110, 70) becomes corner (10, 530) and size 100 by 50.
    const ImVec4 clip = command.ClipRect;
    list.batches.push_back(
        {&glyphs(), {clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y}, static_cast<int>(command.ElemCount)});
}

const Runtime::Hook resetHook = Runtime::onReset([] {
    // Cleared along with the context, or paintPanels would go on to ask for the draw data of a
    // context that is gone. The next beginFrame makes a new one.
    frameBegun = false;
    if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
});

}  // namespace

void Panels::label(Rect rect, std::string_view text, const TextStyle& style) {
    if (text.empty() || !beginFrame()) return;
    const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(style.size, FLT_MAX, 0, text.data(), text.data() + text.size());
    const Vector2 at = style.alignment == Alignment::Center ? rect.center() - Vector2{size.x, size.y} / 2 : rect.min();
    // The outline is four shifted copies, drawn first so that the text itself lies on top.
    for (const Vector2 side : {Vector2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        drawText(at + side * outlineWidth, text, style, style.outline);
    }
    drawText(at, text, style, style.color);
}

bool Panels::button(Rect rect, std::string_view text) {
    return beginFrame() && ImGui::Button(placeWidget(rect, text).c_str(), converted(rect.size()));
}

bool Panels::toggle(Rect rect, bool value, std::string_view text) {
    // The checkbox changes the local copy. Outside onGui the value comes back as it was given.
    if (beginFrame()) ImGui::Checkbox(placeWidget(rect, text).c_str(), &value);
    return value;
}

bool Panels::hovered(Rect rect) { return rect.contains(pointerFromTop()); }

bool Panels::tapped(Rect rect) {
    // This needs no frame of the library, so a game that only asks for taps does not start one.
    if (!running || releaseUsed || !Input::released() || !hovered(rect)) return false;
    return releaseUsed = true;
}

void Panels::run() {
    // If nothing is drawn in this run, frameBegun stays false and paintPanels does not repeat the
    // previous panels.
    frameBegun = releaseUsed = false;
    running = true;
    Runtime::drawGui();
    running = false;
    if (!frameBegun) return;
    ImGui::End();
    ImGui::Render();
}

void paintPanels(OverlayList& list) {
    if (!frameBegun) return;
    const ImDrawData& drawn = *ImGui::GetDrawData();
    for (int i = 0; i < drawn.CmdListsCount; ++i) {
        for (const ImDrawCmd& command : drawn.CmdLists[i]->CmdBuffer) paintCommand(list, *drawn.CmdLists[i], command);
    }
}

}  // namespace vellaro
