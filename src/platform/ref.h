#pragma once
// Weak handles: a Ref reads as empty once its object or component is destroyed, so cross references
// and static Instance values never dangle.
#include <memory>
#include <type_traits>

namespace platform {

// Base of everything a Ref can point at. The token dies with the object.
class Lifetimed {
 public:
  Lifetimed() : token_(std::make_shared<char>(0)) {}
  Lifetimed(const Lifetimed&) = delete;
  Lifetimed& operator=(const Lifetimed&) = delete;
  virtual ~Lifetimed() = default;

  bool IsAlive() const { return token_ != nullptr; }
  std::weak_ptr<char> Token() const { return token_; }

 protected:
  // Marks the object dead for every Ref at once; memory may live on until the end of the frame.
  void EndLifetime() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object && object->IsAlive()) token_ = object->Token(); else ptr_ = nullptr;
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.Get()) {
    if (ptr_) token_ = other.RawToken();
  }

  T* Get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  const std::weak_ptr<char>& RawToken() const { return token_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

// Downcast of a handle; empty when the object is not of that kind.
template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace platform
