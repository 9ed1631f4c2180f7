// OpenGL's objects with owners. Only this folder includes it.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"

namespace vellaro::Gl {

template <auto create, auto destroy>
class Object {
public:
    Object() { create(1, &name_); }
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~Object() { destroy(1, &name_); }
    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
// How an image is read, in place of its own way, where one is bound.
using Sampler = Object<glGenSamplers, glDeleteSamplers>;

// Where the shaders expect their inputs.
enum class Attribute : GLuint { Position, Normal, Uv, Color };
enum class Unit : GLuint { Picture, Shadows, Depths };
inline constexpr GLuint viewBlockBinding = 0;

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float a, float b, float c, float d) : x(a), y(b), z(c), w(d) {}
    constexpr Vector4(Vector3 v, float last = 0) : Vector4(v.x, v.y, v.z, last) {}
    constexpr Vector4(Color c) : Vector4(c.r, c.g, c.b, c.a) {}
};

// What yields one coordinate of a transformed point, when multiplied with (x, y, z, 1).
constexpr Vector4 row(const Matrix& m, int axis) { return {m.x[axis], m.y[axis], m.z[axis], m.origin[axis]}; }

constexpr Rect magnified(Rect r, float by) { return {r.x * by, r.y * by, r.width * by, r.height * by}; }

class Program {
public:
    // Raises GameError with the compiler's words.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    // Every program takes what changes from draw to draw in one array, `item`.
    void setItem(std::span<const Vector4> values) const;

private:
    GLuint name_;
    GLint item_;
};

// Colour and depth to draw into.
struct Target {
    // The image stays its owner's.
    Target(GLuint image, int width, int height);

    Framebuffer framebuffer;
    Renderbuffer depth;
};

void bind(Unit unit, GLuint image);
// These three act on the bound image.
void upload(int width, int height, const Color32* pixels);
// With all its smaller versions, which are made in `pixels`.
void uploadMipmapped(int width, int height, std::vector<Color32>& pixels);
void setSampling(GLint shrinkFilter, GLint wrapAcross, GLint wrapUp);

// Of the bound vertex array and buffer. Colours are four bytes, all else is floats.
void describe(Attribute attribute, int count, size_t stride, size_t offset);
void setViewport(Rect pixels);
void setScissor(Rect pixels);
void drawIndexed(uint32_t firstIndex, uint32_t indexCount);

// Whether the processor does the drawing, so that every pixel counts.
bool isSoftware();

}  // namespace vellaro::Gl
