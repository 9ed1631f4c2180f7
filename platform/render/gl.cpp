/*
 * Wraps the OpenGL calls for building programs, filling and sampling images, describing vertices
 * and drawing triangles. Most of these functions act on what is bound in the current context, so a
 * caller binds first. A program gets its texture units and its view block once, in its
 * constructor; from then on a draw needs only use() and setItem().
 */
#include "platform/render/gl.h"

#include <algorithm>
#include <array>

#include "platform/core/error.h"

namespace vellaro::Gl {
namespace {

// The array starts as zeros, so the message ends properly even if the driver writes nothing. A
// longer log is cut to fit.
template <class ReadLog>
[[noreturn]] void refuse(GLuint name, ReadLog readLog) {
    std::array<char, 1024> words{};
    readLog(name, words.size(), nullptr, words.data());
    throw GameError(std::string("The graphics driver refuses a shader: ") + words.data());
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) refuse(shader, glGetShaderInfoLog);
}

// Both edges are rounded, so that rectangles that touch still do.
void withWholePixels(Rect pixels, void (*function)(GLint, GLint, GLsizei, GLsizei)) {
    // Limited before rounding, because a float beyond the range of int has no defined conversion.
    const auto whole = [](float v) { return roundToInt(clamp(v, -1e6f, 1e6f)); };
    const int left = whole(pixels.x), bottom = whole(pixels.y);
    // The size comes from the rounded edges: x 10.4 and width 10.3 give 10 to 21, so 11 pixels,
    // and a neighbour that begins at 20.7 begins at 21 too. OpenGL refuses negative sizes, hence
    // the 0.
    function(left, bottom, std::max(whole(pixels.max().x) - left, 0), std::max(whole(pixels.max().y) - bottom, 0));
}

// Each new pixel is the mean of the four around its middle.
void halve(int& width, int& height, std::vector<Color32>& pixels) {
    const int oldWidth = std::exchange(width, std::max(width / 2, 1));
    const int oldHeight = std::exchange(height, std::max(height / 2, 1));
    const auto around = [](int i, int size, int oldSize) {
        // The old pixel just after the new one's middle, paired with the one before it. From 8 to
        // 4, pixel 1 gives 3 * 8 / 8 = 3, so 2 and 3 are read. From 5 to 2, the pairs are 0, 1 and
        // 2, 3, and the last is left out. A side that is already 1 gives 0 twice.
        const int after = (2 * i + 1) * oldSize / (2 * size);
        return std::pair(std::max(after - 1, 0), after);
    };
    // In place: no pixel is written before it has been read.
    for (int y = 0; y < height; ++y) {
        const auto [below, above] = around(y, height, oldHeight);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = around(x, width, oldWidth);
            const Color32 *low = &pixels[below * oldWidth], *high = &pixels[above * oldWidth];
            const auto mean = [&](uint8_t Color32::*c) {
                return static_cast<uint8_t>((low[left].*c + low[right].*c + high[left].*c + high[right].*c + 2) / 4);
            };
            pixels[y * width + x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    // The size must match the new level, as uploadMipmapped() stops by it.
    pixels.resize(static_cast<size_t>(width) * height);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, vertexSource);
    attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) refuse(name_, glGetProgramInfoLog);

    // Uniforms are set on the program in use, so this comes before them. A name that the program
    // lacks has location -1, which OpenGL ignores without an error.
    use();
    item_ = glGetUniformLocation(name_, "item");
    glUniform1i(glGetUniformLocation(name_, "picture"), static_cast<GLint>(Unit::Picture));
    glUniform1i(glGetUniformLocation(name_, "shadows"), static_cast<GLint>(Unit::Shadows));
    glUniform1i(glGetUniformLocation(name_, "depths"), static_cast<GLint>(Unit::Depths));
    const GLuint view = glGetUniformBlockIndex(name_, "View");
    if (view != GL_INVALID_INDEX) glUniformBlockBinding(name_, view, viewBlockBinding);
}

// The program must be in use and `values` must not be empty. The four floats of each Vector4 lie
// one after another, so the address of the first serves for all.
void Program::setItem(std::span<const Vector4> values) const {
    glUniform4fv(item_, static_cast<GLsizei>(values.size()), &values.front().x);
}

// Draws into the image's largest version only, and leaves the framebuffer bound.
Target::Target(GLuint image, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

// The unit stays active, so that uploads and sampling settings that follow reach this image.
void bind(Unit unit, GLuint image) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    glBindTexture(GL_TEXTURE_2D, image);
}

void upload(int width, int height, const Color32* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Not by glGenerateMipmap, for which a software driver compiles shaders for a tenth of a second.
void uploadMipmapped(int width, int height, std::vector<Color32>& pixels) {
    // Goes on down to a single pixel, since an image that lacks levels cannot be read with a
    // mipmap filter. 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1.
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (pixels.size() <= 1) return;
        halve(width, height, pixels);
    }
}

void setSampling(GLint shrinkFilter, GLint wrapAcross, GLint wrapUp) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapAcross);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapUp);
}

void describe(Attribute attribute, int count, size_t stride, size_t offset) {
    // Bytes are also normalized: 255 reaches the shader as 1.
    const bool bytes = attribute == Attribute::Color;
    glEnableVertexAttribArray(static_cast<GLuint>(attribute));
    glVertexAttribPointer(static_cast<GLuint>(attribute), count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

void setViewport(Rect pixels) { withWholePixels(pixels, glViewport); }

void setScissor(Rect pixels) { withWholePixels(pixels, glScissor); }

// The bound vertex array must hold a buffer of indices. OpenGL wants the start in bytes: index 300
// is at 1200.
void drawIndexed(uint32_t firstIndex, uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

// Needs a current context, without which glGetString returns null.
bool isSoftware() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    constexpr std::string_view signs[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    return std::ranges::any_of(signs, [&](std::string_view sign) { return driver.find(sign) != driver.npos; });
}

}  // namespace vellaro::Gl
