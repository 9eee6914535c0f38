#include "runtime/host/study_text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "runtime/host/runner.h"

namespace studies {
namespace {

constexpr std::uint64_t kMaxLength = std::numeric_limits<std::int64_t>::max() - 1;

}  // namespace

StudyText& StudyText::operator=(const StudyText& other) {
  Reserve(other.length);
  WriteAt(0, other);
  return *this;
}

StudyText& StudyText::operator=(StudyText&& other) noexcept {
  if (this != &other) {
    FreeBlock();
    TakeFrom(other);
  }
  return *this;
}

StudyText& StudyText::operator+=(std::string_view tail) {
  if (tail.size() > kMaxLength - length) _EL_Xlen();
  if (length + tail.size() <= capacity) {
    WriteAt(length, tail);
    return *this;
  }
  // The tail may be a piece of this very text, so the old block stays until both are copied.
  StudyText grown;
  grown.Reserve(std::max(length + tail.size(), std::min(2 * capacity, kMaxLength)));
  grown.WriteAt(0, *this);
  grown.WriteAt(length, tail);
  return *this = std::move(grown);
}

void StudyText::Reserve(std::uint64_t wanted) {
  if (wanted <= capacity) return;
  if (wanted > kMaxLength) _EL_Xlen();
  auto* block = static_cast<char*>(_EL_malloc(wanted + 1));
  std::copy_n(Characters(), length + 1, block);
  FreeBlock();
  storage.block = block;
  capacity = wanted;
}

// Makes `text` the end of this text, from `position` on. The room must be there.
void StudyText::WriteAt(std::uint64_t position, std::string_view text) {
  char* characters = IsInPlace() ? storage.inplace : storage.block;
  if (!text.empty()) std::memmove(characters + position, text.data(), text.size());
  length = position + text.size();
  characters[length] = '\0';
}

void StudyText::TakeFrom(StudyText& other) {
  storage = std::exchange(other.storage, {});
  length = std::exchange(other.length, 0);
  capacity = std::exchange(other.capacity, kInPlaceCapacity);
}

void StudyText::FreeBlock() {
  if (!IsInPlace()) _EL_free(storage.block);
}

}  // namespace studies
