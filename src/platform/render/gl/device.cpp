/*
 * Makes, fills and binds the OpenGL objects behind programs, textures, meshes and frame buffers,
 * in whatever context is current. A Texture or Mesh holds a shared pointer to its device copy;
 * Bind makes that copy on first use, or again when its context is gone, and leaves it bound.
 * DeviceObject tells the two cases apart by comparing the context count it was born with to the
 * present one.
 */
#include "platform/render/gl/device.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/render/gl/shaders.h"

namespace Platform {
namespace {

// Pieces of directives alone, such as #define and #extension, come before the first statement.
void AttachShader(GLuint program, GLenum stage, std::initializer_list<const char*> pieces) {
    // Only a piece's first character is tested, so a piece that starts with '#' moves to the front
    // whole, with any statements it holds. Within each group the pieces keep their order.
    const auto isDirective = [](const char* piece) { return piece[0] == '#'; };
    std::vector<const char*> sources{Shaders::kVersion};
    std::ranges::copy_if(pieces, std::back_inserter(sources), isDirective);
    sources.push_back(Shaders::kPrecision);
    std::ranges::remove_copy_if(pieces, std::back_inserter(sources), isDirective);
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program still holds the shader, so this only marks it; it goes when the program does. A
    // failed compilation comes to light when the Program is linked.
    glDeleteShader(shader);
}

void SetSampling(GLint shrink, GLint enlarge, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The device holds colours multiplied by their alpha, so that filtering leaves no dark fringe.
void UploadRows(const Bitmap& bitmap, int first, int end) {
    // Works on a copy, so the bitmap keeps its plain colours. `end` is exclusive and must be
    // greater than `first`.
    std::vector<Pixel> rows(&bitmap.At(0, first), &bitmap.At(0, end - 1) + bitmap.width);
    for (Pixel& pixel : rows) {
        // The division rounds down: 200 at alpha 128 becomes 100.
        pixel.r = static_cast<std::uint8_t>(pixel.r * pixel.a / 255);
        pixel.g = static_cast<std::uint8_t>(pixel.g * pixel.a / 255);
        pixel.b = static_cast<std::uint8_t>(pixel.b * pixel.a / 255);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

// Acts on the frame buffer that is bound. `buffer` must come from MakeAttachment with the same
// `samples`, since a renderbuffer's name and a texture's name are not interchangeable.
void Attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size, int samples) {
    if (samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, buffer);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    // OpenGL ES 3 cannot filter a depth texture linearly when it is read as plain values; it would
    // count as incomplete.
    const GLint filter = attachment == GL_DEPTH_ATTACHMENT ? GL_NEAREST : GL_LINEAR;
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, buffer, 0);
}

DeviceObject MakeAttachment(int samples) {
    if (samples > 0) return {glGenRenderbuffers, glDeleteRenderbuffers};
    return {glGenTextures, glDeleteTextures};
}

}  // namespace

DeviceObject::DeviceObject(Make make, Delete remove) : m_Delete(remove) {
    make(1, &m_Name);
}

DeviceObject::~DeviceObject() {
    // After the context is lost the same number may name another object in a new context, so it
    // must not be deleted there.
    if (!IsLost()) m_Delete(1, &m_Name);
}

Program::Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment)
    : m_Name(glCreateProgram()) {
    AttachShader(m_Name, GL_VERTEX_SHADER, vertex);
    AttachShader(m_Name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(m_Name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    std::array<char, 512> log{};
    glGetProgramInfoLog(m_Name, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
}

// Must come before Set, because the glUniform calls act on the program in use.
Program& Program::Use() {
    glUseProgram(m_Name);
    return *this;
}

// Each name is looked up once. The map keeps only a view of it, so the text must outlive the
// program, as a string literal does. A uniform the program lacks is stored as -1, which glUniform
// ignores.
GLint Program::Location(const char* uniform) {
    const auto [entry, isNew] = m_Locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(m_Name, uniform);
    return entry->second;
}

Program& Program::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
    return *this;
}

Program& Program::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
    return *this;
}

Program& Program::Set(const char* uniform, const Vector2& value) {
    glUniform2f(Location(uniform), value.x, value.y);
    return *this;
}

Program& Program::Set(const char* uniform, const Vector3& value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
    return *this;
}

Program& Program::Set(const char* uniform, const Matrix4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
    return *this;
}

void DeviceTexture::Bind(Texture& texture) {
    const Bitmap& bitmap = texture.m_Bitmap;
    const bool hasMipmaps = texture.m_Usage == Texture::Usage::Picture;
    // A copy from a lost context counts as none. Marking all rows as changed below then sends the
    // whole picture through the usual path.
    const bool isNew = !texture.m_OnDevice || texture.m_OnDevice->name.IsLost();
    if (isNew) texture.m_OnDevice = std::make_shared<DeviceTexture>();
    glBindTexture(GL_TEXTURE_2D, texture.m_OnDevice->name);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // A filter that reads mipmaps is chosen only where they are generated below; without them
        // the texture would be incomplete.
        SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                    texture.m_Usage == Texture::Usage::Tile ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        texture.m_FirstChangedRow = 0;
        texture.m_EndChangedRow = bitmap.height;
    }
    // The texture is already bound here, so an unchanged one costs nothing more.
    if (texture.m_FirstChangedRow >= texture.m_EndChangedRow) return;
    UploadRows(bitmap, texture.m_FirstChangedRow, texture.m_EndChangedRow);
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Leaves an empty, inverted range. At height 64 it is 64 to 0, which a minimum and a maximum
    // with row 10 turn into 10 to 11.
    texture.m_FirstChangedRow = bitmap.height;
    texture.m_EndChangedRow = 0;
}

void DeviceMesh::Bind(Mesh& mesh, Mesh::Detail detail) {
    std::shared_ptr<DeviceMesh>& device = mesh.m_OnDevice[static_cast<std::size_t>(detail)];
    // The three objects are made together, so the layout answers for the buffers too.
    const bool isNew = !device || device->layout.IsLost();
    if (isNew) device = std::make_shared<DeviceMesh>();
    // Bound before the uploads, because the vertex array records the index buffer and the
    // attribute pointers set while it is bound. Geometry is sent only for a new copy; a later
    // change shows only once the entry in m_OnDevice is replaced.
    glBindVertexArray(device->layout);
    if (!isNew) return;
    const Geometry& geometry = mesh.GetGeometry(detail);
    Upload(GL_ARRAY_BUFFER, device->vertices, geometry.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, device->indices, geometry.indices, GL_STATIC_DRAW);
    SetAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetAttribute(3, 0, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(4, 4, sizeof(MeshVertex), offsetof(MeshVertex, motion));
}

// Leaves the new frame buffer bound. When it throws, the members already built still delete their
// objects.
FrameBuffer::FrameBuffer(glm::ivec2 size, int samples)
    : size(size), color(MakeAttachment(samples)), depth(MakeAttachment(samples)) {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index)) == name) return true;
    }
    return false;
}

// Source and target rectangles are equal because resolving a multisampled buffer demands it, and
// copying depth demands GL_NEAREST. Both bindings stay changed afterwards.
void FrameBuffer::CopyTo(GLuint target, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

void SetAttribute(GLuint location, int count, std::size_t stride, std::size_t offset) {
    const bool isColor = count == 0;
    glEnableVertexAttribArray(location);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, isColor ? 4 : count, isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

}  // namespace Platform
