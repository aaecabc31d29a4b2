// Owners of OpenGL objects. Only the sources in this folder include this header.
#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <map>
#include <string_view>

#include "platform/render/mesh.h"

namespace Platform {

// An object's name in the context that was current when it was made. Textures and meshes may outlive that context.
class DeviceObject {
public:
    using Make = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    DeviceObject(Make make, Delete remove);
    DeviceObject(const DeviceObject&) = delete;
    DeviceObject& operator=(const DeviceObject&) = delete;
    ~DeviceObject();

    // Tells all objects that their context is gone.
    static void ForgetAll() { ++ms_Context; }

    bool IsLost() const { return m_Context != ms_Context; }
    operator GLuint() const { return m_Name; }

private:
    static inline int ms_Context = 0;

    GLuint m_Name = 0;
    Delete m_Delete;
    int m_Context = ms_Context;
};

class Program {
public:
    // Each shader is the given pieces of source in a row. Throws when one does not compile.
    Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(m_Name); }

    Program& Use();
    Program& Set(const char* uniform, int value);
    Program& Set(const char* uniform, float value);
    Program& Set(const char* uniform, const Vector2& value);
    Program& Set(const char* uniform, const Vector3& value);
    Program& Set(const char* uniform, const Matrix4& value);

private:
    GLint Location(const char* uniform);

    GLuint m_Name;
    std::map<std::string_view, GLint> m_Locations;
};

struct DeviceTexture {
    // Brings the device's copy up to date, and binds it.
    static void Bind(Texture& texture);

    DeviceObject name{glGenTextures, glDeleteTextures};
};

struct DeviceMesh {
    // Binds a vertex array with the mesh's attributes 0 to 4.
    static void Bind(Mesh& mesh, Mesh::Detail detail);

    DeviceObject layout{glGenVertexArrays, glDeleteVertexArrays};
    DeviceObject vertices{glGenBuffers, glDeleteBuffers};
    DeviceObject indices{glGenBuffers, glDeleteBuffers};
};

// A colour and a depth buffer to draw into. With no multisampling both are textures.
struct FrameBuffer {
    FrameBuffer(glm::ivec2 size, int samples);

    void CopyTo(GLuint target, GLbitfield buffers) const;

    glm::ivec2 size;
    DeviceObject name{glGenFramebuffers, glDeleteFramebuffers};
    DeviceObject color;
    DeviceObject depth;
};

bool HasExtension(std::string_view name);

// Points a shader input at `count` floats, or at four bytes for a count of 0, in the bound buffer.
void SetAttribute(GLuint location, int count, std::size_t stride, std::size_t offset);

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace Platform
