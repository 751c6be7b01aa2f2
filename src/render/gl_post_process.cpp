/*
 * Runs full-screen passes over the finished scene by bouncing it between two offscreen targets. A
 * frame first filters its materials through ActivePasses, then calls BeginScene, draws the scene
 * into target 0, and calls Finish with the filtered list. The last pass writes to the default
 * framebuffer. With an empty list Finish draws nothing, so a scene begun here would stay in target
 * 0.
 */
#include "render/gl_post_process.h"

#include <algorithm>

#include "platform/services/log.h"
#include "render/shader_sources.h"

namespace render {

// The triangle is deleted here and not in Release, which also runs on each resize.
GlPostProcess::~GlPostProcess() {
  Release();
  if (triangleVao_) glDeleteVertexArrays(1, &triangleVao_);
  if (triangleBuffer_) glDeleteBuffers(1, &triangleBuffer_);
}

bool GlPostProcess::Create() {
  // One triangle larger than the screen: its long edge runs through (1, 1), so it just covers the
  // -1..1 square without a diagonal seam.
  const float triangle[] = {-1, -1, 3, -1, -1, 3};
  glGenVertexArrays(1, &triangleVao_);
  glBindVertexArray(triangleVao_);
  glGenBuffers(1, &triangleBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, triangleBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(triangle), triangle, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  return ripple_.Build("ripple", shaders::kPostVertex, shaders::kRippleFragment);
}

void GlPostProcess::Release() {
  for (Target& t : targets_) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = Target{};
  }
  // Zeroed along with the handles, so a second Release finds nothing to delete and EnsureTargets
  // builds anew.
  width_ = height_ = 0;
}

// Keeps the given order and drops null materials. An unknown shader name is warned about once, not
// every frame; a ripple whose program is not valid is dropped without a warning here.
std::vector<platform::MaterialRef> GlPostProcess::ActivePasses(const std::vector<platform::MaterialRef>& materials) {
  std::vector<platform::MaterialRef> active;
  for (const auto& m : materials) {
    if (!m) continue;
    if (m->shader == "ripple") {
      if (ripple_.valid()) active.push_back(m);
    } else if (std::find(warned_.begin(), warned_.end(), m->shader) == warned_.end()) {
      warned_.push_back(m->shader);
      platform::Log::Warning("No full-screen pass named '" + m->shader + "'; it is skipped.");
    }
  }
  return active;
}

void GlPostProcess::EnsureTargets(int width, int height) {
  // The framebuffer name is set even when the target turns out incomplete, so a failure is logged
  // when targets are made and not again each frame at the same size.
  if (width == width_ && height == height_ && targets_[0].framebuffer) return;
  Release();
  width_ = width;
  height_ = height;
  for (Target& t : targets_) {
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Sampling past the edge repeats the border pixel instead of wrapping to the far side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The scene is drawn into a target with depth testing, which needs a depth buffer of its own.
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      platform::Log::Error("The full-screen pass target cannot be made; passes will show nothing.");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlPostProcess::BeginScene(int width, int height) {
  EnsureTargets(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].framebuffer);
}

// `passes` must come from ActivePasses: entries are dereferenced without a null check, and each
// one runs the ripple program.
int GlPostProcess::Finish(const std::vector<platform::MaterialRef>& passes, int width, int height, float seconds) {
  int draws = 0;
  // These stay off on return, so later drawing has to enable what it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(triangleVao_);
  for (size_t i = 0; i < passes.size(); ++i) {
    // Source and destination always differ, as a texture can't be read while it is being drawn to.
    // Three passes go 0 to 1, 1 to 0, then 0 to the screen.
    const Target& source = targets_[i % 2];
    const bool last = i + 1 == passes.size();
    glBindFramebuffer(GL_FRAMEBUFFER, last ? 0 : targets_[(i + 1) % 2].framebuffer);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.color);
    const platform::Material& m = *passes[i];
    const GlProgram& program = ripple_;
    program.Use();
    glUniform1i(program.Uniform("uScene"), 0);
    glUniform2f(program.Uniform("uResolution"), static_cast<float>(width), static_cast<float>(height));
    glUniform2f(program.Uniform("uCenter"), m.GetFloat("_CenterX"), m.GetFloat("_CenterY"));
    glUniform1f(program.Uniform("uAmount"), m.GetFloat("_Amount"));
    glUniform1f(program.Uniform("uTime"), seconds);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++draws;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return draws;
}

}  // namespace render
