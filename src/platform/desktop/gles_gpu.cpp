// One shader draws everything. Edges are smoothed from distances, so no multisampling is needed.
#include "platform/desktop/gles_gpu.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

// Defined only when the leak sanitizer is in the process.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

namespace platform {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 targetSize;
layout(location = 0) in vec4 inPlace;
layout(location = 1) in vec4 inColor;
layout(location = 2) in float inFill;
layout(location = 3) in vec4 inShape;
out vec2 uv;
out vec4 color;
flat out int fill;
out vec4 shape;

void main() {
    gl_Position = vec4(inPlace.xy / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = inPlace.zw;
    color = vec4(inColor.rgb * inColor.a, inColor.a);
    fill = int(inFill);
    shape = inShape;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
const int kSolid = 0, kTexture = 1, kRoundedBox = 2;
uniform sampler2D atlas;
uniform float alphaCutOff;
in vec2 uv;
in vec4 color;
flat in int fill;
in vec4 shape;
out vec4 result;

float Coverage(float pixelsInside) {
    float hollow = shape.w > 0.0 ? clamp(pixelsInside - shape.w + 0.5, 0.0, 1.0) : 0.0;
    return clamp(pixelsInside + 0.5, 0.0, 1.0) - hollow;
}

void main() {
    if (fill == kSolid) {
        result = color;
    } else if (fill == kRoundedBox) {
        vec2 corner = abs(uv) - shape.xy + shape.z;
        float inside = shape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
        result = color * Coverage(inside);
    } else {
        vec4 texel = textureLod(atlas, uv, 0.0);
        float inside = (mix(texel.a, texel.r, shape.z) - 0.5) * shape.x + shape.y;
        result = color * (fill == kTexture ? texel : vec4(Coverage(inside)));
    }
    if (result.a < alphaCutOff) discard;
})";

constexpr float kMaskAlphaCutOff = 0.5f;

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("The graphics driver rejected the shader: ") + log.data());
}

// GL takes offsets into a bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeVertex() {
    struct Attribute {
        GLint size;
        GLenum type;
        std::size_t offset;
    };
    constexpr Attribute attributes[] = {
        {4, GL_FLOAT, offsetof(Vertex, x)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
        {1, GL_UNSIGNED_INT, offsetof(Vertex, fill)},
        {4, GL_FLOAT, offsetof(Vertex, shape)},  // with the stroke
    };
    GLuint location = 0;
    for (const auto& [size, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
    }
}

template <class T>
void Stream(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// It is the only user of its context, so its objects are bound once and go with the context.
class GlesGpu : public Gpu {
public:
    GlesGpu() {
        const GLuint program = LinkProgram();
        glUseProgram(program);
        targetSize = glGetUniformLocation(program, "targetSize");
        alphaCutOff = glGetUniformLocation(program, "alphaCutOff");

        GLuint buffers[2] = {};
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        DescribeVertex();

        GLuint atlas = 0;
        glGenTextures(1, &atlas);
        glBindTexture(GL_TEXTURE_2D, atlas);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kAtlasSize, kAtlasSize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
    }

    void Draw(const DrawList& list) override {
        for (const auto& [x, y, picture] : list.uploads) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            picture.pixels.data());
        }
        width = std::max(list.width, 0);
        height = std::max(list.height, 0);
        if (width == 0 || height == 0) return;

        glViewport(0, 0, width, height);
        glUniform2f(targetSize, static_cast<float>(width), static_cast<float>(height));
        Apply({.scissor = {0, 0, width, height}});
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

        Stream(GL_ARRAY_BUFFER, list.vertices);
        Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);
        for (const DrawCall& call : list.calls) {
            Apply(call.state);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                           BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
        }
    }

    Picture ReadPixels() override {
        Picture picture(width, height);
        if (picture.pixels.empty()) return picture;
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        for (int y = 0; y < height / 2; ++y) {
            std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
        }
        return picture;
    }

private:
    void Apply(const DrawState& state) const {
        glScissor(state.scissor.x, state.scissor.y, state.scissor.width, state.scissor.height);
        glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);

        GLenum write = GL_KEEP;
        if (state.stencil == Stencil::Increment) write = GL_INCR;
        if (state.stencil == Stencil::Decrement) write = GL_DECR;
        (state.stencil == Stencil::Off ? glDisable : glEnable)(GL_STENCIL_TEST);
        glStencilFunc(state.stencil == Stencil::NotEqual ? GL_NOTEQUAL : GL_EQUAL, state.stencilReference, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, write);
        glUniform1f(alphaCutOff, write == GL_KEEP ? 0.0f : kMaskAlphaCutOff);
    }

    GLint targetSize = 0;
    GLint alphaCutOff = 0;
    int width = 0;
    int height = 0;
};

[[noreturn]] void FailOffscreen() {
    throw std::runtime_error("Can't draw without a window: no graphics driver offers OpenGL ES 3");
}

// Never closed: Mesa leaks memory each time that it is unloaded, and is slow to load again.
EGLDisplay OffscreenDisplay() {
    static const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (!eglInitialize(display, nullptr, nullptr)) FailOffscreen();
    return display;
}

class OffscreenContext {
public:
    OffscreenContext() {
        constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        eglBindAPI(EGL_OPENGL_ES_API);
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
        if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) FailOffscreen();
    }
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

private:
    EGLDisplay display = OffscreenDisplay();
    EGLContext context = EGL_NO_CONTEXT;
};

// What a graphics driver allocates once, as it starts and first draws, looks leaked after it has been unloaded.
struct DriverAllocations {
    DriverAllocations() {
        if (__lsan_disable) __lsan_disable();
    }
    ~DriverAllocations() {
        if (__lsan_enable) __lsan_enable();
    }
};

class OffscreenGpu : public Gpu {
public:
    OffscreenGpu() {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &stencilBuffer);
        gpu = MakeGlesGpu();
    }

    void Draw(const DrawList& list) override {
        const DriverAllocations exempt;
        if (list.width != width || list.height != height) {
            width = list.width;
            height = list.height;
            Allocate(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
            Allocate(stencilBuffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        }
        gpu->Draw(list);
    }

    Picture ReadPixels() override { return gpu->ReadPixels(); }

private:
    void Allocate(GLuint buffer, GLenum format, GLenum attachment) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, std::max(width, 1), std::max(height, 1));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    OffscreenContext context;
    std::unique_ptr<Gpu> gpu;
    GLuint colorBuffer = 0;
    GLuint stencilBuffer = 0;
    int width = 0;
    int height = 0;
};

}  // namespace

void RequestGlesContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(buffer, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<Gpu> MakeGlesGpu() {
    return std::make_unique<GlesGpu>();
}

std::unique_ptr<Gpu> MakeOffscreenGpu() {
    const DriverAllocations exempt;
    return std::make_unique<OffscreenGpu>();
}

}  // namespace platform
