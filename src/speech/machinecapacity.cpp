#include "speech/machinecapacity.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/sysinfo.h>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace qiv {

namespace {

bool cpuHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(0, &eax, &ebx, &ecx, &edx) || eax < 7)
        return false;
    __cpuid(1, eax, ebx, ecx, edx);
    const bool osxsave = ecx & (1u << 27);
    const bool avx = ecx & (1u << 28);
    if (!osxsave || !avx)
        return false;
    unsigned xcr0Low = 0, xcr0High = 0;
    __asm__ volatile("xgetbv" : "=a"(xcr0Low), "=d"(xcr0High) : "c"(0));
    if ((xcr0Low & 0x6u) != 0x6u)
        return false;
    __cpuid_count(7, 0, eax, ebx, ecx, edx);
    return ebx & (1u << 5);
#else
    return false;
#endif
}

std::string firstLine(const std::filesystem::path &path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

uint64_t onlineMemoryBlockBytes(const std::string &memoryFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder(memoryFolder);
    const std::string sizeText = firstLine(folder / "block_size_bytes");
    if (sizeText.empty())
        return 0;
    uint64_t blockSize = 0;
    try {
        blockSize = std::stoull(sizeText, nullptr, 16);
    } catch (...) {
        return 0;
    }
    uint64_t blocks = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= 6 || name.rfind("memory", 0) != 0
            || !std::all_of(name.begin() + 6, name.end(),
                            [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (firstLine(it->path() / "state") == "online")
            ++blocks;
    }
    return error ? 0 : blocks * blockSize;
}

MachineCapacity machineCapacity()
{
    MachineCapacity capacity;
    struct sysinfo info
    {
    };
    if (::sysinfo(&info) == 0)
        capacity.totalMemoryBytes = uint64_t(info.totalram) * uint64_t(info.mem_unit);
    if (capacity.totalMemoryBytes > 0) {
        capacity.totalMemoryBytes = std::max(capacity.totalMemoryBytes,
                                             onlineMemoryBlockBytes("/sys/devices/system/memory"));
    }
    capacity.hardwareThreads = int(std::thread::hardware_concurrency());
    capacity.hasAvx2 = cpuHasAvx2();
    return capacity;
}

bool recommendsTurbo(const MachineCapacity &capacity)
{
    return capacity.totalMemoryBytes >= 16911433728ull && capacity.hardwareThreads >= 16
           && capacity.hasAvx2;
}

} // namespace qiv
