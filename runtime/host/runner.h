#pragma once

#include <cstddef>

// The exports of the host's runner library, StudyRunner, which every study library imports.
extern "C" {

/// Memory for a text or a list. Never null: a runner that has none throws.
void* _EL_malloc(std::size_t size);

/// Takes back a block of `_EL_malloc`, whichever side asked for it.
void _EL_free(void* block);

/// Reports that a text or a list would exceed its maximum length.
[[noreturn]] void _EL_Xlen();

/// Reports an index that is out of range.
[[noreturn]] void _EL_Xran();
}
