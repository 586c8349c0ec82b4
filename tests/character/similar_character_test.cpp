// The planner's similarity answers against an independent brute-force search over the
// text-keyed feature dictionaries.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "character/character_world_fixture.h"
#include "character/favorability.h"
#include "character/similar_character.h"
#include "core/cache.h"
#include "core/rng.h"

namespace velmora {
namespace {

using Dictionary = OrderedMap<std::string, double>;

// Names found in only one dictionary count as 0 in the other: they add to a norm but not to the
// product. For {x: 3, y: 4} and {x: 3} this gives 1 - 9 / sqrt(25 * 9) = 0.4. Both sides need a
// non-zero value, or the quotient is 0 / 0. The wider type keeps very small distances apart from
// rounding.
long double cosine_distance(const Dictionary& a, const Dictionary& b) {
  long double dot = 0, na = 0, nb = 0;
  for (const auto& [name, value] : a) {
    na += static_cast<long double>(value) * value;
    if (auto other = b.find(name); other != b.end()) dot += static_cast<long double>(value) * other->second;
  }
  for (const auto& [name, value] : b) nb += static_cast<long double>(value) * value;
  return 1 - dot / std::sqrt(na * nb);
}

// Lets rows be compared by content: an explicit 0 and a missing name are the same point in feature
// space, and the sorted map makes the order of the entries irrelevant.
std::map<std::string, double> non_zero(const Dictionary& d) {
  std::map<std::string, double> result;
  for (const auto& [name, value] : d)
    if (value != 0) result[name] = value;
  return result;
}

// A seeded world of 400 with feelings, statuses and relations, and a few characters copied
// exactly onto others so that ties exist.
Cache lived_in_world() {
  Cache world = test::shipped_world(77, 400);
  // A separate seed makes the feelings and relations below repeatable, so the expected ties stay
  // the same from run to run.
  seed_rng(78);
  for (int i = 0; i < 3000; ++i) {
    const int a = static_cast<int>(random_int(1, 400)), b = static_cast<int>(random_int(1, 400));
    add_favorability(world, a, b, static_cast<double>(random_int(-20, 60)), nullptr, 1000 + i);
  }
  // Every seventh character from 1 to 400, which includes 120, one of the originals copied below.
  for (int id = 1; id <= 400; id += 7) {
    Character& c = character_data(world).at(id);
    c.status[27] = static_cast<double>(random_int(0, 100));
    c.social_contact[static_cast<int>(random_int(0, 10))].insert(static_cast<int>(random_int(1, 400)));
  }
  // Copying comes after the feelings and statuses have been handed out; later changes would make
  // the twins differ. The cid has to be set back to the slot's own id. The name differs on
  // purpose, as it is not part of the features.
  for (auto [copy, original] : {std::pair{300, 120}, {301, 120}, {50, 9}}) {
    Character twin = character_data(world).at(original);
    twin.cid = copy;
    twin.name = "twin";
    character_data(world)[copy] = twin;
  }
  // Zero-valued entries add columns but do not change the row: still identical.
  character_data(world).at(301).status[99] = 0;
  return world;
}

TEST(SimilarCharacter, OwnRowAnswersMatchAnIndependentExactSearch) {
  test::ShippedTables tables;
  Cache world = lived_in_world();
  build_similar_character_searcher(world);
  std::map<int, Dictionary> dictionaries;
  // Built once per character beforehand, because the search below compares every pair and would
  // otherwise rebuild them 400 times over.
  for (int id = 1; id <= 400; ++id) dictionaries[id] = get_character_feature_vector(world, id);
  int ties = 0;
  for (int asker = 1; asker <= 400; ++asker) {
    auto answer = query_similar_character(world, asker);
    ASSERT_TRUE(answer) << asker;
    EXPECT_EQ(answer->distance, 0.0f);
    // Identical rows are the only ones at distance 0; the answer is the lowest of them.
    int lowest_identical = asker;
    // A cosine distance is at most 2, so 3 is replaced by the first real comparison.
    long double nearest_other = 3;
    for (int other = 1; other <= 400; ++other) {
      if (other == asker) continue;
      // Identical rows are set apart before measuring, since rounding could give them a tiny
      // distance other than 0. They decide the expected id instead: the lowest one wins the tie.
      if (non_zero(dictionaries[other]) == non_zero(dictionaries[asker])) {
        lowest_identical = std::min(lowest_identical, other);
        continue;
      }
      nearest_other = std::min(nearest_other, cosine_distance(dictionaries[asker], dictionaries[other]));
    }
    EXPECT_EQ(answer->character_id, lowest_identical) << "asker " << asker;
    if (lowest_identical != asker) ++ties;
    // Everybody else lies strictly further away, however close birthdays make them.
    EXPECT_GT(nearest_other, 1e-15L) << "asker " << asker;
  }
  // The originals 120 and 9 are themselves the lowest of their groups, so they answer with their
  // own id and are not counted as ties.
  EXPECT_EQ(ties, 3);  // 300 and 301 answer 120, 50 answers 9
  EXPECT_EQ(query_similar_character(world, 120)->character_id, 120);
}

TEST(SimilarCharacter, AnswersDescribeTheWorldAsItWasAtTheRebuild) {
  test::ShippedTables tables;
  Cache world = test::shipped_world(77, 400);
  EXPECT_FALSE(query_similar_character(world, 5));  // nothing built yet
  build_similar_character_searcher(world);
  Character twin = character_data(world).at(3);
  twin.cid = 5;
  character_data(world)[5] = twin;
  // Character 5 now equals character 3, but the index still holds the old row of 5. Only after the
  // rebuild do both rows coincide, and the lower id 3 is the answer.
  EXPECT_EQ(query_similar_character(world, 5)->character_id, 5);
  build_similar_character_searcher(world);
  EXPECT_EQ(query_similar_character(world, 5)->character_id, 3);
  EXPECT_FALSE(query_similar_character(world, 0));  // the player is never indexed
  Cache copy = world;                                // copies share the immutable index
  EXPECT_EQ(query_similar_character(copy, 5)->character_id, 3);
}

TEST(SimilarCharacter, AWorldWithoutOtherCharactersAnswersNothing) {
  Cache world;
  character_data(world)[0] = Character{};
  // Building with nobody but the player still leaves a searcher object behind, just an empty one.
  // Questions to it must come back without an answer, even for a row of arbitrary length.
  build_similar_character_searcher(world);
  ASSERT_TRUE(world.similar_character_searcher);
  EXPECT_FALSE(query_similar_character(world, 0));
  EXPECT_FALSE(world.similar_character_searcher->nearest_to_row(world, {1.0, 2.0}));
  fill_character_vector_data(world);
  EXPECT_TRUE(world.character_vector_data.empty());
  EXPECT_TRUE(build_literal_similar_index(world).rows.empty());
}

TEST(SimilarCharacter, FeaturesAndColumnsUseTheirTextNames) {
  test::ShippedTables tables;
  Cache world = test::shipped_world(77, 400);
  Character& c = character_data(world).at(2);
  c.favorability[10] = 4;
  c.favorability[2] = 1;
  // A relation feature holds the number of people in the set, so these three contacts become
  // social_3 = 3.
  c.social_contact[3] = {4, 5, 6};
  c.knowledge[7] = 120;
  const Dictionary features = get_character_feature_vector(world, 2);
  EXPECT_EQ(features.at("favorability_10"), 4);
  EXPECT_EQ(features.at("social_3"), 3);
  EXPECT_EQ(features.at("knowledge_7"), 120);
  EXPECT_EQ(features.at("birthday"), static_cast<double>(c.birthday));
  EXPECT_EQ(features.at("now_height"), c.height.now_height);
  build_similar_character_searcher(world);
  const auto& columns = world.similar_character_searcher->dense(world).columns;
  EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end()));
  // Gives the position of a column, and the column count if the name is missing.
  auto at = [&](const std::string& name) { return std::find(columns.begin(), columns.end(), name) - columns.begin(); };
  // Columns are sorted as text: '1' comes before '2', so favorability_10 precedes favorability_2
  // although 10 is the larger number.
  EXPECT_LT(at("favorability_10"), at("favorability_2"));
  fill_character_vector_data(world);
  ASSERT_EQ(world.character_vector_data.size(), 400u);
  // Rows start with character 1, as the player has none, so a row's index is the id minus 1.
  const auto& row = world.character_vector_data[1];  // character 2
  EXPECT_EQ(row[static_cast<std::size_t>(at("favorability_10"))], 4);
  EXPECT_EQ(row[static_cast<std::size_t>(at("social_3"))], 3);
  // The literal rebuild arrives at the same columns and rows.
  const LiteralSimilarIndex literal = build_literal_similar_index(world);
  EXPECT_EQ(literal.columns, columns);
  EXPECT_EQ(literal.rows, world.character_vector_data);
}

TEST(SimilarCharacter, TheApproximateIndexFindsMostOwnRowsInAYoungWorld) {
  test::ShippedTables tables;
  Cache world = test::shipped_world(77, 400);
  build_similar_character_searcher(world);
  const LiteralSimilarIndex literal = build_literal_similar_index(world);
  int agree = 0;
  for (std::size_t row = 0; row < literal.rows.size(); ++row) {
    auto found = query_literal(literal, row);
    ASSERT_TRUE(found);
    // Rounding can push the distance of a row to itself slightly below 0.
    EXPECT_GE(found->distance, -1e-6f);
    // The exact search supplies the reference, so a lower identical twin counts as agreement too.
    // The ids list translates a row into its character.
    if (found->character_id == query_similar_character(world, literal.ids[row])->character_id) ++agree;
  }
  // Approximate, but in double precision it must not collapse to arbitrary answers.
  EXPECT_GT(agree, 300) << agree << " of 400";
  // Any row can be asked; the index is built on the first such question.
  const auto& dense = world.similar_character_searcher->dense(world);
  ASSERT_EQ(dense.rows.size(), 400u);
  // Only the range of the id is checked, because an approximate search does not promise to return
  // the row's own character.
  auto own = world.similar_character_searcher->nearest_to_row(world, dense.rows[6]);
  ASSERT_TRUE(own);
  EXPECT_GE(own->character_id, 1);
  EXPECT_LE(own->character_id, 400);
}

}  // namespace
}  // namespace velmora
