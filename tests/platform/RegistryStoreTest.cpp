/*
 * Runs the shared registry store contract against the in-memory store, which a factory lambda
 * builds anew on each call.
 */
#include "tests/support/RegistryStoreContract.h"

INSTANTIATE_TEST_SUITE_P(Memory, RegistryStoreContract, ::testing::Values([] {
                             return std::unique_ptr<platform::RegistryStore>(
                                 std::make_unique<platform::MemoryRegistryStore>());
                         }),
                         [](const auto&) { return "InMemory"; });
