#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

#include "runtime/host/host_services.h"
#include "runtime/host/runner.h"

namespace studies::standin {

/// Owns every block that it has handed out, because a study never gives back that of a construction
/// that failed. Those end with the allocator.
class BlockAllocator final : public HostAllocator {
 public:
  void* Allocate(std::size_t size) override {
    Block block(_EL_malloc(size), &_EL_free);
    void* address = block.get();
    blocks.emplace(address, std::move(block));
    return address;
  }

  void Free(void* block) override { blocks.erase(block); }

  std::size_t BlocksOut() const { return blocks.size(); }

 private:
  using Block = std::unique_ptr<void, void (*)(void*)>;

  std::unordered_map<void*, Block> blocks;
};

}  // namespace studies::standin
