#include "render/renderer.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/services/content_store.h"
#include "platform/services/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "render/gl.h"
#include "render/gl_meshes.h"
#include "render/gl_post_process.h"
#include "render/gl_program.h"
#include "render/gl_quads.h"
#include "render/gl_sky.h"
#include "render/gl_texture.h"
#include "render/post_passes.h"
#include "render/baked_glyphs.h"
#include "render/font_faces.h"
#include "render/glyph_atlas.h"
#include "render/quad_batches.h"
#include "render/scene_collector.h"
#include "render/shader_sources.h"
#include "render/sprite_atlas.h"
#include "render/ui_geometry.h"

namespace render {

using platform::Mat4;
using platform::Vec2;
using platform::Vec3;

namespace {

// The opaque shapes in drawing order: the contestants' parts first and the big scenery last (each near to
// far), so what is hidden fails the depth test before it is shaded.
constexpr RenderMesh kOpaqueOrder[] = {RenderMesh::Ball,     RenderMesh::Bean,        RenderMesh::FarBean,
                                       RenderMesh::SmallRoundedBox, RenderMesh::Capsule, RenderMesh::Sphere,
                                       RenderMesh::FarCylinder, RenderMesh::Cylinder, RenderMesh::Box,
                                       RenderMesh::Plane,    RenderMesh::RoundedBox};

static_assert(std::size(kOpaqueOrder) == kRenderMeshCount, "every shape has its place in the order");

// The last of kOpaqueOrder that contestants are made of.
constexpr RenderMesh kLastContestantShape = RenderMesh::Capsule;

void SetVec3(const GlProgram& p, const char* name, const Vec3& v) { glUniform3f(p.Uniform(name), v.x, v.y, v.z); }

// The flat programs. Each does only what its quads need: a software rasteriser pays for every instruction
// of every pixel.
enum FlatProgram { kShapeProgram, kTextProgram, kRadialProgram, kShadowProgram, kSolidProgram, kFlatProgramCount };

// How a run of flat quads is drawn: a program, blended over what is there, or (the opaque insides of
// panels) written as they are, which spares reading the pixels under them.
constexpr int kOpaqueSolidRun = kFlatProgramCount;
int FlatRunOf(const Quad& q) {
  switch (static_cast<QuadMode>(static_cast<int>(q[0].mode))) {
    case QuadMode::Text: return kTextProgram;
    case QuadMode::Radial: return kRadialProgram;
    case QuadMode::Shadow: return kShadowProgram;
    case QuadMode::Solid: {
      const bool opaque = std::all_of(q.begin(), q.end(), [](const QuadVertex& v) { return v.color[3] == 255; });
      return opaque ? kOpaqueSolidRun : int{kSolidProgram};
    }
    case QuadMode::Shape: break;
  }
  return kShapeProgram;
}

void PremultipliedBlend() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

struct Renderer::State {
  explicit State(const platform::ContentStore& content)
      : sprites(pictures, fields, [&content](const std::string& name) { return content.Read(name); }),
        glyphs(fields),
        collector(sprites, glyphs),
        ui(sprites, glyphs) {}

  // The frame's quads, one buffer: ground marks, then marks seen through shapes, then effects, then labels
  // over the scene, then the interface, then the occluders.
  struct QuadRanges {
    size_t groundFirst = 0, throughSceneFirst = 0, effectsFirst = 0, overSceneFirst = 0, uiFirst = 0, occludersFirst = 0, end = 0;
  };

  void Gather(platform::World& world, Vec2 pixels);
  void SetLit(const GlProgram& program) const;
  void DrawFlat(size_t first, size_t count, const Mat4& matrix, FrameStats& stats);
  void DrawRun(int run, size_t first, size_t count, const Mat4& matrix, FrameStats& stats);
  void DrawScene(const Mat4& canvasMatrix, FrameStats& stats);
  void DrawInterface(const Mat4& canvasMatrix, FrameStats& stats);

  void SendAtlas();
  void BindAtlas() const;

  // Pictures need colour; letters and the built-in icons are distance fields and need one channel. Every
  // small flag (1.2 M pixels with their gaps) fits the pictures' page; the printable letters of the three
  // faces and every built-in icon take a third of the fields' page, which leaves room for the letters
  // baked as text first needs them (accents, names, symbols).
  AtlasPage pictures{2048, 1024, 4};
  AtlasPage fields{2048, 2048, 1};
  SpriteAtlas sprites;
  GlyphAtlas glyphs;
  SceneCollector collector;
  UiGeometry ui;

  bool has3d = false;
  SceneBuckets buckets;
  SceneView view;
  std::vector<Quad> quads;
  std::vector<Quad> occluders;
  QuadRanges ranges;
  std::vector<QuadBatch> uiBatches;
  std::vector<MeshInstance> instances;

  GlProgram lit, litPlain, occluder;
  GlProgram flat[kFlatProgramCount];
  GlMeshes meshes;
  GlQuads quadBuffer;
  GlTexture picturesTexture, fieldsTexture;
  GlSky sky;
  GlPostProcess post;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Init(const platform::ContentStore& content) {
  auto s = LoadState(content);
  if (!s) return false;
  const char* const flatFragments[kFlatProgramCount] = {shaders::kShapeFragment, shaders::kTextFragment, shaders::kRadialFragment,
                                                        shaders::kShadowFragment, shaders::kSolidFragment};
  bool built = s->lit.Build("lit", shaders::kLitVertex, shaders::kLitFragment) &&
               s->litPlain.Build("lit plain", shaders::kLitVertex, shaders::kLitPlainFragment) &&
               s->occluder.Build("occluder", shaders::kOccluderVertex, shaders::kOccluderFragment) && s->sky.Create();
  for (int k = 0; k < kFlatProgramCount; ++k) built = built && s->flat[k].Build("flat", shaders::kQuadVertex, flatFragments[k]);
  if (!built) {
    platform::Log::Error("The renderer's shaders do not build on this GL; nothing can be drawn.");
    return false;
  }
  if (!s->post.Create()) platform::Log::Warning("Full-screen passes are not available on this GL; they are skipped.");
  s->meshes.Create();
  s->quadBuffer.Create();
  s->picturesTexture.Create(s->pictures);
  s->fieldsTexture.Create(s->fields);
  s->SendAtlas();
  state_ = std::move(s);
  return true;
}

bool Renderer::InitForListing(const platform::ContentStore& content) {
  state_ = LoadState(content);
  return state_ != nullptr;
}

std::unique_ptr<Renderer::State> Renderer::LoadState(const platform::ContentStore& content) {
  FontFaces faces = LoadFontFaces(content);
  if (!faces.any()) {
    platform::Log::Error("No font can be used (see the warnings above): the game cannot write anything on screen.");
    return nullptr;
  }
  auto s = std::make_unique<Renderer::State>(content);
  for (size_t face = 0; face < faces.fonts.size(); ++face)
    s->glyphs.SetFace(static_cast<FontFace>(face), std::move(faces.fonts[face]));
  // Letters baked with the content are decoded, not worked out again; anything else is baked now.
  if (const auto baked = LoadBakedGlyphs(content, BakeKey(faces.bytes)))
    for (const BakedGlyph& g : *baked) s->glyphs.AddBaked(g.face, g.code, g.bitmap);
  s->glyphs.Prepare();
  return s;
}

void Renderer::ListDrawn(platform::World& world, Vec2 pixels, DrawnList& out) {
  out.Clear();
  if (!state_) return;
  State& s = *state_;
  out.canvas = platform::CanvasSize(world);
  out.safeArea = world.ui().SafeRect();
  out.pixelsPerUnit = platform::CanvasScale(world);
  s.collector.drawn = &out;
  s.ui.drawn = &out;
  s.Gather(world, pixels);
  s.collector.drawn = nullptr;
  s.ui.drawn = nullptr;
  // What a full-screen panel hides is not drawn at all.
  if (!s.has3d) std::erase_if(out.elements, [](const DrawnElement& e) { return e.inWorld; });
}

void Renderer::State::Gather(platform::World& world, Vec2 pixels) {
  has3d = collector.Collect(world, pixels, buckets, view);
  quads.clear();
  ranges.groundFirst = 0;
  quads.insert(quads.end(), buckets.ground.begin(), buckets.ground.end());
  ranges.throughSceneFirst = quads.size();
  quads.insert(quads.end(), buckets.throughScene.begin(), buckets.throughScene.end());
  ranges.effectsFirst = quads.size();
  const std::vector<Quad> effects = buckets.SortedEffects();
  quads.insert(quads.end(), effects.begin(), effects.end());
  ranges.overSceneFirst = quads.size();
  quads.insert(quads.end(), buckets.overScene.begin(), buckets.overScene.end());
  ranges.uiFirst = quads.size();
  occluders.clear();
  ui.Build(world, world.time().unscaledTime, quads, &occluders);
  // A full-screen panel (the country selector, say) hides the whole 3D view: skip drawing it.
  if (ui.coversCanvas()) has3d = false;
  uiBatches = BatchQuads(quads, ranges.uiFirst, quads.size() - ranges.uiFirst, FlatRunOf);
  ranges.occludersFirst = quads.size();
  quads.insert(quads.end(), occluders.begin(), occluders.end());
  ranges.end = quads.size();
}

void Renderer::State::SendAtlas() {
  picturesTexture.Send(pictures);
  fieldsTexture.Send(fields);
}

void Renderer::State::BindAtlas() const {
  picturesTexture.Bind(0);
  fieldsTexture.Bind(1);
}

void Renderer::State::SetLit(const GlProgram& p) const {
  const Environment& env = view.environment;
  p.Use();
  glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform1i(p.Uniform("uAtlas"), 0);
  SetVec3(p, "uToSun", env.toSun);
  SetVec3(p, "uSunColor", env.sunColor);
  SetVec3(p, "uAmbientSky", env.ambientSky);
  SetVec3(p, "uAmbientGround", env.ambientGround);
  SetVec3(p, "uFogColor", env.horizon);
  SetVec3(p, "uFog", Vec3(env.fogStart, env.fogEnd, env.fogMaximum));
  SetVec3(p, "uCameraPosition", view.axes.position);
}

void Renderer::State::DrawRun(int run, size_t first, size_t count, const Mat4& matrix, FrameStats& stats) {
  const GlProgram& p = flat[run == kOpaqueSolidRun ? kSolidProgram : run];
  if (run == kOpaqueSolidRun) {
    glDisable(GL_BLEND);
  } else {
    PremultipliedBlend();
  }
  p.Use();
  glUniformMatrix4fv(p.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(matrix));
  glUniform1i(p.Uniform("uAtlas"), 0);
  glUniform1i(p.Uniform("uFields"), 1);
  glUniform1f(p.Uniform("uFieldScale"), 255.0f / GlyphAtlas::kDistanceScale);
  stats.drawCalls += quadBuffer.Draw(first, count);
}

// In order, in runs of the quads drawn alike.
void Renderer::State::DrawFlat(size_t first, size_t count, const Mat4& matrix, FrameStats& stats) {
  size_t i = first;
  while (i < first + count) {
    const int run = FlatRunOf(quads[i]);
    size_t j = i + 1;
    while (j < first + count && FlatRunOf(quads[j]) == run) ++j;
    DrawRun(run, i, j - i, matrix, stats);
    i = j;
  }
}

void Renderer::State::DrawScene(const Mat4& canvasMatrix, FrameStats& stats) {
  // Opaque shapes grouped by picture or plain colour, then by shape; the see-through ones after, far
  // to near.
  instances.clear();
  size_t offsets[2][kRenderMeshCount + 1] = {};
  for (int t = 0; t < 2; ++t) {
    for (int k = 0; k < kRenderMeshCount; ++k) {
      offsets[t][k] = instances.size();
      instances.insert(instances.end(), buckets.opaque[t][k].begin(), buckets.opaque[t][k].end());
    }
    offsets[t][kRenderMeshCount] = instances.size();
  }
  auto& transparent = buckets.transparent;
  std::stable_sort(transparent.begin(), transparent.end(), [](const auto& a, const auto& b) { return a.depth > b.depth; });
  const size_t transparentFirst = instances.size();
  for (const auto& t : transparent) instances.push_back(t.instance);
  meshes.Upload(instances);
  stats.instances = static_cast<int>(instances.size());

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  if (!occluders.empty()) {
    // Opaque panels first, into depth only: the scene behind them fails the depth test unshaded.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    glDisable(GL_CULL_FACE);
    occluder.Use();
    glUniformMatrix4fv(occluder.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(canvasMatrix));
    stats.drawCalls += quadBuffer.Draw(ranges.occludersFirst, ranges.end - ranges.occludersFirst);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our world is left-handed: outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  const GlProgram* programs[2] = {&litPlain, &lit};
  for (int t = 0; t < 2; ++t) {
    SetLit(*programs[t]);
    for (RenderMesh mesh : kOpaqueOrder) {
      const int k = static_cast<int>(mesh);
      stats.drawCalls += meshes.Draw(mesh, offsets[t][k], offsets[t][k + 1] - offsets[t][k]);
      // Hand the contestants to the rasteriser now: a software one draws them while the scenery's
      // vertices are still being worked out, which keeps the slowest frames shorter.
      if (t == 0 && mesh == kLastContestantShape) glFlush();
    }
  }

  // The sky fills what no shape covered.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  stats.drawCalls += sky.Draw(view);

  // Shadows and markers on the surfaces, nudged towards the camera so they never fight the floor.
  PremultipliedBlend();
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-2, -8);
  DrawFlat(ranges.groundFirst, ranges.throughSceneFirst - ranges.groundFirst, view.viewProjection, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);

  if (!transparent.empty()) {
    glEnable(GL_CULL_FACE);
    SetLit(lit);
    size_t i = 0;
    while (i < transparent.size()) {
      size_t j = i;
      while (j < transparent.size() && transparent[j].mesh == transparent[i].mesh) ++j;
      stats.drawCalls += meshes.Draw(transparent[i].mesh, transparentFirst + i, j - i);
      i = j;
    }
    glDisable(GL_CULL_FACE);
  }

  // Marks seen through every shape before them, under the particles and labels.
  glDisable(GL_DEPTH_TEST);
  DrawFlat(ranges.throughSceneFirst, ranges.effectsFirst - ranges.throughSceneFirst, view.viewProjection, stats);
  glEnable(GL_DEPTH_TEST);

  // Particles and labels, far to near.
  DrawFlat(ranges.effectsFirst, ranges.overSceneFirst - ranges.effectsFirst, view.viewProjection, stats);
  glDisable(GL_DEPTH_TEST);
  DrawFlat(ranges.overSceneFirst, ranges.uiFirst - ranges.overSceneFirst, view.viewProjection, stats);
}

void Renderer::State::DrawInterface(const Mat4& canvasMatrix, FrameStats& stats) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  BindAtlas();
  for (const QuadBatch& batch : uiBatches) DrawRun(batch.kind, batch.first, batch.count, canvasMatrix, stats);
}

Renderer::FrameStats Renderer::Render(platform::World& world, Vec2 pixels) {
  FrameStats stats;
  if (!state_) return stats;
  State& s = *state_;
  const int width = std::max(1, static_cast<int>(pixels.x));
  const int height = std::max(1, static_cast<int>(pixels.y));

  // Everything is gathered first: this is where new pictures and letters enter the atlas.
  s.Gather(world, pixels);
  s.SendAtlas();

  // The full-screen passes of the camera that looks, when they change the picture.
  std::vector<platform::MaterialRef> passes;
  if (s.has3d) PassesThatShow(world, passes);
  passes = s.post.ActivePasses(passes);
  if (passes.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    s.post.BeginScene(width, height);
  }
  glViewport(0, 0, width, height);
  const Vec3 horizon = s.view.environment.horizon;
  glClearColor(horizon.x, horizon.y, horizon.z, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  s.quadBuffer.Upload(s.quads);
  s.BindAtlas();
  const Vec2 canvas = platform::CanvasSize(world);
  const Mat4 canvasMatrix = glm::translate(Mat4(1), Vec3(-1, -1, 0)) * glm::scale(Mat4(1), Vec3(2 / canvas.x, 2 / canvas.y, 1));
  if (s.has3d) s.DrawScene(canvasMatrix, stats);
  if (!passes.empty()) stats.drawCalls += s.post.Finish(passes, width, height, static_cast<float>(world.time().unscaledTime));
  s.DrawInterface(canvasMatrix, stats);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  stats.quads = static_cast<int>(s.quads.size());
  return stats;
}

}  // namespace render
