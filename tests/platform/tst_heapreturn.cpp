// Memory a worker thread's heap held, freed on another thread: whether its pages stay resident.

#include "platform/heapreturn.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <unistd.h>

using namespace qiv;

namespace {

// The share of the pages from `from` to `to` that are resident.
double residentShare(const char *from, const char *to)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (std::uintptr_t(from) + page - 1) & ~(page - 1);
    const std::uintptr_t end = std::uintptr_t(to) & ~(page - 1);
    if (end <= start)
        return 0;
    std::vector<unsigned char> pages((end - start) / page);
    if (mincore(reinterpret_cast<void *>(start), end - start, pages.data()) != 0)
        return -1;
    qsizetype resident = 0;
    for (unsigned char p : pages)
        resident += p & 1;
    return double(resident) / double(pages.size());
}

} // namespace

class TestHeapReturn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freedThreadHeap_data();
    void freedThreadHeap();
};

void TestHeapReturn::freedThreadHeap_data()
{
    QTest::addColumn<bool>("underHeapReturn");
    QTest::addColumn<bool>("givenBack");
    // glibc has mapped and freed one large block (a decoder's table): a thread heap's top is
    // kept up to twice its size, and malloc_trim does not give it back.
    QTest::newRow("freed, then malloc_trim") << false << false;
    QTest::newRow("freed under a HeapReturn") << true << true;
    // Afterwards a heap's top is kept again (up to 64 MB), as the allocator keeps it.
    QTest::newRow("freed, then malloc_trim, after a HeapReturn") << false << false;
}

void TestHeapReturn::freedThreadHeap()
{
#ifndef __GLIBC__
    QSKIP("glibc's allocator only");
#else
    QFETCH(bool, underHeapReturn);
    QFETCH(bool, givenBack);
    {
        constexpr size_t kLarge = 24u << 20;
        char *volatile large = static_cast<char *>(std::malloc(kLarge));
        QVERIFY(large);
        std::memset(large, 1, kLarge);
        std::free(large);
    }
    // A worker builds 32 MB in small blocks in its own heap, then ends.
    constexpr int kBlocks = 4000;
    constexpr size_t kBlock = 8000;
    std::vector<char *> blocks(kBlocks);
    std::thread([&blocks] {
        for (char *&block : blocks) {
            block = static_cast<char *>(std::malloc(kBlock));
            std::memset(block, 2, kBlock);
        }
    }).join();
    const auto [low, high] = std::minmax_element(blocks.begin(), blocks.end());
    const char *from = *low;
    const char *to = *high + kBlock;
    QVERIFY(residentShare(from, to) > 0.9);
    {
        std::unique_ptr<HeapReturn> giveBack;
        if (underHeapReturn)
            giveBack = std::make_unique<HeapReturn>();
        for (char *block : blocks)
            std::free(block);
        if (!underHeapReturn)
            malloc_trim(0);
    }
    const double resident = residentShare(from, to);
    if (givenBack)
        QVERIFY2(resident < 0.05, qPrintable(QString::number(resident)));
    else
        QVERIFY2(resident > 0.9, qPrintable(QString::number(resident)));
#endif
}

QTEST_GUILESS_MAIN(TestHeapReturn)
#include "tst_heapreturn.moc"
