#include "render/GpuMesh.hpp"

#include <cstddef>
#include <cstdint>

namespace qm {

namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

void VertexAttribute(GLuint location, GLint count, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offset));
}

void InstanceAttribute(GLuint location, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(offset));
    glVertexAttribDivisor(location, 1);
}

} // namespace

GpuMesh::GpuMesh(const MeshData& data) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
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
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The matrix takes four attribute slots, one column each.
    for (GLuint column = 0; column < 4; ++column) {
        InstanceAttribute(5 + column, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    }
    InstanceAttribute(9, offsetof(MeshInstance, color));
    InstanceAttribute(10, offsetof(MeshInstance, accent));
    InstanceAttribute(11, offsetof(MeshInstance, params));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

int GpuMesh::DrawInstanced(const std::vector<MeshInstance>& instances) {
    if (instances.empty() || indexCount_ == 0) {
        return 0;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time, so the driver never waits on the previous frame's draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
    return 1;
}

} // namespace qm
