/*
 * Draws the sky as a static grid of triangles in -1..1 screen coordinates, coloured from the
 * camera and environment of the view. Create builds the shader before the grid and stops if that
 * fails, so Draw should follow only a successful Create. Draw sets no depth or blend state and
 * leaves its program and vertex array bound.
 */
#include "render/gl_sky.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "render/shader_sources.h"

namespace render {

namespace {
// Rows across the screen, finer up and down than across: the gradient runs up the screen.
constexpr int kColumns = 6;
constexpr int kRows = 16;

// Writes to the program in use, so p.Use() must have been called.
void SetVec3(const GlProgram& p, const char* name, const platform::Vec3& v) { glUniform3f(p.Uniform(name), v.x, v.y, v.z); }
}  // namespace

GlSky::~GlSky() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool GlSky::Create() {
  if (!program_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment)) return false;
  std::vector<float> grid;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Column 0 spans -1 to about -0.667. A cell's right edge uses the same formula as its
      // neighbour's left edge, so the two match exactly and leave no cracks.
      const float x0 = -1 + 2.0f * static_cast<float>(c) / kColumns, x1 = -1 + 2.0f * static_cast<float>(c + 1) / kColumns;
      const float y0 = -1 + 2.0f * static_cast<float>(r) / kRows, y1 = -1 + 2.0f * static_cast<float>(r + 1) / kRows;
      grid.insert(grid.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
  // Two floats make a vertex: 6 x 16 cells of 6 vertices give 576.
  vertices_ = static_cast<GLsizei>(grid.size() / 2);
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(float)), grid.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  return true;
}

int GlSky::Draw(const SceneView& view) {
  const Environment& env = view.environment;
  program_.Use();
  // The inverse takes clip-space points back to the world, from which a view direction can be
  // found.
  const platform::Mat4 inverse = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(program_.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  SetVec3(program_, "uCameraPosition", view.axes.position);
  SetVec3(program_, "uZenith", env.zenith);
  SetVec3(program_, "uHorizon", env.horizon);
  SetVec3(program_, "uGround", env.ground);
  SetVec3(program_, "uToSun", env.toSun);
  SetVec3(program_, "uSunColor", env.sunColor);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, vertices_);
  return 1;
}

}  // namespace render
