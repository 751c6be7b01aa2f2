#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace platform {

class GameObject;

// Position, rotation and scale of an object relative to its parent; world values are derived on demand.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }

  GameObject& gameObject() const { return owner_; }
  // A transform lives exactly as long as its object, so handles to it share the object's lifetime.
  bool IsAlive() const;
  std::weak_ptr<char> Token() const;
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  // Keeps the world pose when keepWorld is true, else keeps the local values.
  void SetParent(Transform* parent, bool keepWorld = true);

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    Touch();
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    Touch();
  }
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vec3& degrees);

  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const;
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerDegrees(degrees)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Forward(); }
  Vec3 up() const { return rotation() * Up(); }
  Vec3 right() const { return rotation() * Right(); }

  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const Vec3& localEulerDegrees) { SetLocalRotation(localRotation_ * EulerDegrees(localEulerDegrees)); }
  // Turns +z towards a world point, +y towards `up` as far as it can; nothing when the point is here.
  void LookAt(const Vec3& worldPoint, const Vec3& up = Up());

  Mat4 localMatrix() const;
  // Remembered until this transform or one above it changes.
  const Mat4& localToWorld() const;
  // Grows whenever this transform or one above it changes (the newest change stamp along the chain), so a
  // value derived from the world pose can be kept with it and trusted while it stays the same.
  std::uint64_t WorldStamp() const;
  Vec3 TransformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(const Vec3& world) const { return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1)); }

  // Depth-first order index among siblings; later siblings draw on top in the interface.
  int SiblingIndex() const;
  void SetAsLastSibling();

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  void Touch() { stamp_ = ++lastStamp_; }

  static inline std::uint64_t lastStamp_ = 0;  // one clock for every transform: a stamp is never reused

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  // The angles last set, so reading them back gives what was written rather than an equivalent triple.
  Vec3 eulerHint_{0};
  Quat eulerHintRotation_{1, 0, 0, 0};
  std::uint64_t stamp_ = 0;  // when this transform's own values last changed
  mutable std::uint64_t worldStamp_ = 0;
  mutable Mat4 world_{1};
};

}  // namespace platform
