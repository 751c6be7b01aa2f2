#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/atlas_page.h"
#include "render/sprite_source.h"

namespace render {

// Every picture drawn (flags, icons, panels), packed on an atlas page as it is first asked for: pictures
// on the RGBA page, with premultiplied alpha so filtering at the edges never darkens. A few built-in
// icons ("builtin/circle", "builtin/ring", "builtin/star", "builtin/tick", "builtin/cross",
// "builtin/arrow", "builtin/coin", "builtin/chest", "builtin/gear", "builtin/trophy",
// "builtin/haptics-on", "builtin/haptics-off", the sound and music switches' "builtin/sound-on", "-off",
// "builtin/music-on", "-off", and the shop's hats "builtin/hat-party", "-beanie", "-chef", "-cowboy",
// "-viking", "-crown", "-top", "-wizard") are worked out from their shapes as distance-field sprites on
// the single-channel page, to be tinted: drawn as letters are, their edges stay sharp at every size. Each
// is worked out the first time it is asked for, so start-up pays only for the ones its first screen shows.
class SpriteAtlas final : public SpriteSource {
 public:
  static constexpr int kBuiltinSize = 128;  // field pixels a side of a built-in icon

  // Reads a content file; empty when there is none.
  using Reader = std::function<std::optional<std::string>(const std::string& name)>;

  // `pictures` has four channels, `fields` one.
  SpriteAtlas(AtlasPage& pictures, AtlasPage& fields, Reader reader);

  SpriteInfo Sprite(const std::string& name) override;
  SpriteInfo White() override { return white_; }

  // Adds straight-alpha RGBA pixels under a name (the built-ins are made so).
  SpriteInfo AddPixels(const std::string& name, int width, int height, const std::uint8_t* rgba);

 private:
  // Works out the built-in icon of that name into the atlas; false when there is none.
  bool AddBuiltin(const std::string& name);
  // Room for a width x height item on `page`, its place written into `info`; null (and `info` not
  // found) when the page is full.
  static AtlasPage::Block* Put(AtlasPage& page, const std::string& name, int width, int height, SpriteInfo& info);
  Reader reader_;
  std::map<std::string, SpriteInfo> sprites_;
  AtlasPage& pictures_;
  AtlasPage& fields_;
  SpriteInfo white_;
};

}  // namespace render
