/*
 * Uploads a mesh once and then draws any number of copies of it with a single instanced call. The
 * constructor records the attribute layout in a vertex array: locations 0 to 4 and 12 advance per
 * vertex, 5 to 11 per copy, and 13 and 14 per copy on posed meshes only. DrawInstanced refills
 * just the per-copy buffers before drawing. Construction, drawing and destruction all need the
 * OpenGL context to be current.
 */
#include "render/GpuMesh.hpp"

#include <cstddef>
#include <cstdint>

namespace qm {

namespace {

// With a buffer bound, OpenGL reads the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call, so the right one must
// be bound beforehand.
void VertexAttribute(GLuint location, GLint count, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offset));
}

void InstanceAttribute(GLuint location, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(offset));
    // Divisor 1 moves on once per copy instead of once per vertex.
    glVertexAttribDivisor(location, 1);
}

} // namespace

GpuMesh::GpuMesh(const MeshData& data, bool posed)
    : indexCount_(static_cast<GLsizei>(data.indices.size())), posed_(posed) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    VertexAttribute(0, 3, offsetof(MeshVertex, position));
    VertexAttribute(1, 3, offsetof(MeshVertex, normal));
    VertexAttribute(2, 2, offsetof(MeshVertex, uv));
    VertexAttribute(3, 3, offsetof(MeshVertex, shade));
    VertexAttribute(4, 1, offsetof(MeshVertex, paint));
    VertexAttribute(12, 1, offsetof(MeshVertex, part));
    glGenBuffers(1, &indexBuffer_);
    // This binding is stored in the vertex array, so it has to happen while that is bound, and the
    // draw call finds the indices through it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The matrix takes four attribute slots, one column each.
    for (GLuint column = 0; column < 4; ++column) {
        // Column 2, for example, goes to location 7 and starts 32 bytes into the matrix.
        InstanceAttribute(5 + column, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    }
    InstanceAttribute(9, offsetof(MeshInstance, color));
    InstanceAttribute(10, offsetof(MeshInstance, accent));
    InstanceAttribute(11, offsetof(MeshInstance, params));
    if (posed_) {
        glGenBuffers(1, &jointBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, jointBuffer_);
        // Legs and arms alternate in one buffer: the stride is two vectors, 32 bytes, and the arms
        // start 16 bytes in.
        for (GLuint k = 0; k < 2; ++k) {
            glEnableVertexAttribArray(13 + k);
            glVertexAttribPointer(13 + k, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec4),
                                  Offset(k * sizeof(glm::vec4)));
            glVertexAttribDivisor(13 + k, 1);
        }
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &instanceBuffer_);
    if (jointBuffer_ != 0) {
        glDeleteBuffers(1, &jointBuffer_);
    }
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

int GpuMesh::DrawInstanced(const std::vector<MeshInstance>& instances, const std::vector<glm::vec4>* joints) {
    if (instances.empty() || indexCount_ == 0) {
        return 0;
    }
    glBindVertexArray(vao_);
    if (posed_) {
        // The shader reads two joint vectors for every copy, so a copy drawn without a pose
        // still needs its (resting) pair in the buffer.
        if (joints == nullptr || joints->size() < 2 * instances.size()) {
            // A list that is too short is replaced as a whole: three copies with four vectors,
            // where six are needed, all stand at rest. The member keeps its storage for later
            // draws.
            rest_.assign(2 * instances.size(), glm::vec4(0.0f));
            joints = &rest_;
        }
        glBindBuffer(GL_ARRAY_BUFFER, jointBuffer_);
        // Only the first two vectors per copy are sent; extra ones are ignored.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(2 * instances.size() * sizeof(glm::vec4)),
                     joints->data(), GL_STREAM_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time, so the driver never waits on the previous frame's draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
    // The null pointer means offset zero in the vertex array's index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
    return 1;
}

} // namespace qm
