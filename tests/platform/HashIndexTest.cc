/*
 * Checks an index that maps keys to positions in a list kept by the caller. The index is asked
 * with a key and with `key_at`, through which it reads the keys in the list to compare them.
 * Append extends the list and the index together, while Add records a position alone. The hashes
 * are poor on purpose, to force collisions.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <VORNBase/HashIndex.h>

#include <gtest/gtest.h>

namespace {

// Every key in one chain, which only the comparison of keys tells apart.
struct OneHash {
  std::uint32_t operator()(const std::string&) const { return 7; }
};

// The keys "key0" to "key99" have only two lengths, so 10 of them share the hash 4 and 90 the hash
// 5.
struct LengthHash {
  std::uint32_t operator()(const std::string& key) const {
    return static_cast<std::uint32_t>(key.size());
  }
};

template <class Hash>
void ExpectFindsEachOfMany() {
  std::vector<std::string> list;
  vorn::HashIndex<std::string, Hash> index;
  const auto key_at = [&list](int position) -> const std::string& { return list[position]; };
  for (int i = 0; i < 100; ++i) {
    const std::string key = "key" + std::to_string(i);
    ASSERT_TRUE(index.Append(list, key, key, key_at));
    // An equal key is refused and leaves the list alone, as the sizes below confirm.
    ASSERT_FALSE(index.Append(list, key, "again", key_at));
  }
  EXPECT_EQ(index.Size(), 100);
  ASSERT_EQ(list.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(index.Find("key" + std::to_string(i), key_at), i);
  // With LengthHash this key has the hash 6, which no entry has; with OneHash it is compared along
  // the full chain.
  EXPECT_EQ(index.Find("key100", key_at), vorn::kNoPosition);
  EXPECT_EQ(index.Find("", key_at), vorn::kNoPosition);

  index.Clear();
  EXPECT_EQ(index.Size(), 0);
  EXPECT_EQ(index.Find("key0", key_at), vorn::kNoPosition);
  // The list was not cleared and still holds "key5" at position 5, which is where `key_at` looks.
  index.Add("key5", 5);
  EXPECT_EQ(index.Find("key5", key_at), 5);
}

TEST(HashIndex, FindsEachKeyThroughGrowthAndCollisions) {
  ExpectFindsEachOfMany<OneHash>();
  ExpectFindsEachOfMany<LengthHash>();
}

TEST(HashIndex, AnEmptyIndexFindsNothing) {
  const std::vector<std::string> list = {"a"};
  const auto key_at = [&list](int position) -> const std::string& { return list[position]; };
  vorn::HashIndex<std::string, LengthHash> index;
  EXPECT_EQ(index.Find("a", key_at), vorn::kNoPosition);
  index.Reserve(1000);
  EXPECT_EQ(index.Find("a", key_at), vorn::kNoPosition);
  EXPECT_EQ(index.Size(), 0);
}

}  // namespace
