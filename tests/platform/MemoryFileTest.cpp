// A file in memory for a writer that takes a file only by its name: what it wrote, in however
// many blocks, is read back whole, well past one block of the reader's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/MemoryFile.h"

TEST(MemoryFile, HandsBackAllThatWasWrittenByItsName) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{65535}, std::size_t{65536},
                                   std::size_t{65537}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        platform::MemoryFile file;
        ASSERT_TRUE(file.IsOpen()) << file.ErrorNumber();
        // Each byte tells its place, so a block lost, doubled or out of order shows.
        std::string written;
        for (std::size_t at = 0; at < size; ++at)
            written += static_cast<char>('a' + (at / 1000 + at) % 26);
        {
            std::ofstream out(file.Name(), std::ios::binary);
            for (std::size_t at = 0; at < size; at += 1000)
                out.write(written.data() + at,
                          static_cast<std::streamsize>(std::min<std::size_t>(1000, size - at)));
            out.flush();
            ASSERT_TRUE(out.good());
        }
        const auto read = file.Bytes();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), size);
        EXPECT_TRUE(*read == written) << "what was written comes back whole and in order";
    }
}
