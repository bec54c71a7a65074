#pragma once

#include <cstdint>
#include <string>

namespace qiv {

// What the computer offers the on-device decoder.
struct MachineCapacity
{
    uint64_t totalMemoryBytes = 0; // 0 when the query failed
    int hardwareThreads = 0;
    bool hasAvx2 = false;
};

// Total memory counts the RAM installed: the larger of what sysinfo() reports (which leaves
// out what the kernel and firmware keep) and the online memory blocks under sysfs.
MachineCapacity machineCapacity();
// Bytes of the online memory blocks under a sysfs memory folder ("/sys/devices/system/memory");
// 0 when the folder cannot be read.
uint64_t onlineMemoryBlockBytes(const std::string &memoryFolder);
// Whether the large model keeps up here: 15.75 GiB of memory, 16 threads and AVX2.
bool recommendsTurbo(const MachineCapacity &capacity);

} // namespace qiv
