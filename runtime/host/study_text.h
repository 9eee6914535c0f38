#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace studies {

/// The text value that host and study share. Up to 15 characters live inside the object, more in a
/// block of capacity + 1 bytes from `_EL_malloc`, so either side may grow or free the other's text.
/// Assigning a text that fits the capacity takes no memory.
class StudyText {
 public:
  StudyText() = default;
  explicit StudyText(std::string_view text) { *this += text; }
  StudyText(const StudyText& other) : StudyText(std::string_view(other)) {}
  StudyText(StudyText&& other) noexcept { TakeFrom(other); }
  ~StudyText() { FreeBlock(); }

  StudyText& operator=(const StudyText& other);
  StudyText& operator=(StudyText&& other) noexcept;
  StudyText& operator+=(std::string_view tail);

  /// Makes room for `wanted` characters and keeps the text.
  void Reserve(std::uint64_t wanted);

  /// The characters and a zero byte, valid until the text changes.
  const char* Characters() const { return IsInPlace() ? storage.inplace : storage.block; }
  operator std::string_view() const { return {Characters(), length}; }

  std::uint64_t Length() const { return length; }
  std::uint64_t Capacity() const { return capacity; }

 private:
  static constexpr std::uint64_t kInPlaceCapacity = 15;

  bool IsInPlace() const { return capacity <= kInPlaceCapacity; }
  void WriteAt(std::uint64_t position, std::string_view text);
  void TakeFrom(StudyText& other);
  void FreeBlock();

  [[maybe_unused]] void* allocatorplace = nullptr;
  union {
    char inplace[kInPlaceCapacity + 1];
    char* block;
  } storage{};
  std::uint64_t length = 0;
  std::uint64_t capacity = kInPlaceCapacity;
};

static_assert(sizeof(StudyText) == 40 && alignof(StudyText) == 8);
static_assert(sizeof(bool) == 1 && sizeof(double) == 8 && sizeof(void*) == 8);

}  // namespace studies
