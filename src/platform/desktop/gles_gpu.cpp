// One shader draws everything. Edges are smoothed from distances, so no multisampling is needed.
#include "platform/desktop/gles_gpu.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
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
    // Upside down: the buffer's rows run downwards, as those of a picture and of the window do.
    gl_Position = vec4((inPlace.xy / targetSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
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

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

// It is the only user of its context, so its objects are bound once and go with the context. It paints into a
// framebuffer of its own, which keeps the last frame between calls, so that a frame may paint only where it differs
// from it. With `presents`, each frame is then copied whole to the context's default framebuffer.
// The buffer is painted upside down, row 0 at the top, which is how the window and a `Picture` store their rows.
class GlesGpu : public Gpu {
public:
    explicit GlesGpu(bool presents) : presents(presents) {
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

        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glGenTextures(1, &colorTexture);
        // Blue, green, red and alpha: the order in which windows keep their channels.
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        hasBgra = extensions != nullptr && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
        glGenRenderbuffers(1, &stencilBuffer);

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
        if (list.width != width || list.height != height) Allocate(std::max(list.width, 0), std::max(list.height, 0));
        if (width == 0 || height == 0) return;

        glViewport(0, 0, width, height);
        glUniform2f(targetSize, static_cast<float>(width), static_cast<float>(height));
        Stream(GL_ARRAY_BUFFER, list.vertices);
        Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);
        if (holdsFrame && !list.repaint.empty()) {
            for (const PixelRect& part : list.repaint) Paint(list, part);
        } else {
            Paint(list, {0, 0, width, height});
        }
        holdsFrame = true;
        if (presents) Present();
    }

    Picture ReadPixels() override {
        Picture picture(width, height);
        if (picture.pixels.empty()) return picture;
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        return picture;
    }

private:
    // Clears that part, colour and stencil, and paints the whole list within it.
    void Paint(const DrawList& list, const PixelRect& part) const {
        Apply({.scissor = part});
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        for (const DrawCall& call : list.calls) {
            DrawState state = call.state;
            state.scissor = Intersection(state.scissor, part);
            if (state.scissor.width == 0 || state.scissor.height == 0) continue;
            Apply(state);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                           BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
        }
    }

    // The buffer is upside down and in the window's order of channels, so that this is a plain copy of memory where
    // the driver can make it one (software renderers, which would otherwise draw the frame once more), and it is
    // done without a scissor, which would keep a driver from copying.
    void Present() const {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glEnable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    }

    // What was painted before is lost.
    void Allocate(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        holdsFrame = false;
        if (width == 0 || height == 0) return;
        if (hasBgra) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, colorTexture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
            glActiveTexture(GL_TEXTURE0);
        } else {
            glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
        }
        // A stencil of its own is smallest; a driver that can't pair one with colour takes it with a depth buffer.
        glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, hasOwnStencil ? GL_STENCIL_INDEX8 : GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, hasOwnStencil ? GL_STENCIL_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT,
                                  GL_RENDERBUFFER, stencilBuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
        if (hasOwnStencil) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
            hasOwnStencil = false;
        } else if (hasBgra) {
            hasBgra = false;
        } else {
            throw std::runtime_error("The graphics driver can't draw into a buffer of colour and stencil");
        }
        Allocate(newWidth, newHeight);
    }

    void Apply(const DrawState& state) const {
        const PixelRect& r = state.scissor;
        glScissor(r.x, height - r.y - r.height, r.width, r.height);
        glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);

        GLenum write = GL_KEEP;
        if (state.stencil == Stencil::Increment) write = GL_INCR;
        if (state.stencil == Stencil::Decrement) write = GL_DECR;
        (state.stencil == Stencil::Off ? glDisable : glEnable)(GL_STENCIL_TEST);
        glStencilFunc(state.stencil == Stencil::NotEqual ? GL_NOTEQUAL : GL_EQUAL, state.stencilReference, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, write);
        glUniform1f(alphaCutOff, write == GL_KEEP ? 0.0f : kMaskAlphaCutOff);
    }

    bool presents = false;
    GLint targetSize = 0;
    GLint alphaCutOff = 0;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint colorTexture = 0;
    bool hasBgra = false;
    GLuint stencilBuffer = 0;
    bool hasOwnStencil = true;
    bool holdsFrame = false;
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
        if (!context) FailOffscreen();
        MakeCurrent();
    }
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    void MakeCurrent() const {
        if (eglGetCurrentContext() != context && !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            FailOffscreen();
        }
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

// Each call makes its context current, so that more than one can be used in turn.
class OffscreenGpu : public Gpu {
public:
    OffscreenGpu() : gpu(false) {}

    void Draw(const DrawList& list) override {
        context.MakeCurrent();
        const DriverAllocations exempt;
        gpu.Draw(list);
    }

    Picture ReadPixels() override {
        context.MakeCurrent();
        return gpu.ReadPixels();
    }

private:
    OffscreenContext context;
    GlesGpu gpu;
};

}  // namespace

void RequestGlesContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(buffer, 8);
    }
    // Frames are painted into a framebuffer of the back end's own, which has the stencil.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<Gpu> MakeGlesGpu() {
    return std::make_unique<GlesGpu>(true);
}

std::unique_ptr<Gpu> MakeOffscreenGpu() {
    const DriverAllocations exempt;
    return std::make_unique<OffscreenGpu>();
}

}  // namespace platform
