/*
 * Stores only local position, rotation and scale, and works out world values through the chain of
 * parents. Every change takes a fresh stamp from a counter shared by all transforms, and
 * localToWorld rebuilds its matrix only when the newest stamp on the chain differs from the one it
 * was built with. Any new code that alters a local value or the parent must therefore call Touch.
 */
#include "platform/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"

namespace platform {

bool Transform::IsAlive() const { return owner_.IsAlive(); }
std::weak_ptr<char> Transform::Token() const { return owner_.Token(); }

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  // The world pose must be read before detaching, because afterwards the local values no longer
  // pass through the old parent. Scale is not carried over: the local scale stays, so the world
  // scale may change.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  DetachFromParent();
  parent_ = parent;
  // Needed even though no local value changed: a former root moved under a parent with older
  // stamps would otherwise keep its newest stamp, and its cached matrix would pass as current.
  Touch();
  if (parent_) parent_->children_.push_back(this);
  owner_.RefreshActiveInHierarchy();
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Touch();
  owner_.RefreshActiveInHierarchy();
}

void Transform::SetLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  Touch();
}

Vec3 Transform::localEulerAngles() const {
  // Any later change of rotation makes this comparison fail, so stale angles are not returned.
  if (eulerHintRotation_ == localRotation_) {
    return {WrapDegrees(eulerHint_.x), WrapDegrees(eulerHint_.y), WrapDegrees(eulerHint_.z)};
  }
  return ToEulerDegrees(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
  SetLocalRotation(EulerDegrees(degrees));
  // Recorded after the rotation is set, because the comparison needs the normalized quaternion
  // that was actually stored.
  eulerHint_ = degrees;
  eulerHintRotation_ = localRotation_;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Touch();
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quat& world) {
  // World rotation is parent times local, so the parent's inverse has to stand on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const { return parent_ ? ToEulerDegrees(rotation()) : localEulerAngles(); }

// Multiplies scales axis by axis and ignores the rotations between them.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// A point is scaled first, then rotated, then moved: with scale 2, 90 degrees about z and position
// (5, 0, 0), the point (1, 0, 0) ends at (5, 2, 0).
Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

std::uint64_t Transform::WorldStamp() const {
  std::uint64_t newest = stamp_;
  // With stamps 7 here, 12 on the parent and 9 above it the result is 12; a change to any of the
  // three then takes a stamp above 12.
  for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->stamp_);
  return newest;
}

const Mat4& Transform::localToWorld() const {
  const std::uint64_t stamp = WorldStamp();
  // worldStamp_ starts at 0 and the constructor's Touch gives at least 1, so the first call always
  // builds the matrix.
  if (stamp != worldStamp_) {
    world_ = parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
    worldStamp_ = stamp;
  }
  return world_;
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
  const Vec3 toPoint = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
  if (glm::dot(toPoint, toPoint) > 1e-12f) SetRotation(LookRotation(toPoint, up));
}

}  // namespace platform
