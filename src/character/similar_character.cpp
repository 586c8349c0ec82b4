/*
 * Turns characters into numeric features and tells which indexed character lies closest to a given
 * one, by two routes. The searcher's constructor settles the answer to every indexed character's
 * own row by hashing the scalar features and comparing full feature lists where hashes meet, so
 * that such a query is one binary search. Other rows go through dense(), which builds a text-keyed
 * matrix and an HNSW index on first use. Both routes read the features through visit_features, so
 * they agree on what a row holds.
 */
#include "character/similar_character.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "character/hnsw_cosine_index.h"
#include "core/cache.h"
#include "core/character_lookup.h"

namespace velmora {

namespace {

// Feature kinds. A feature code is kind << 32 | the id as an unsigned 32-bit number.
enum FeatureKind : std::uint32_t {
  // The order must match kFeatureNames, which is indexed by these values. Kinds before kKnowledge
  // are single features with id 0; those from it on are families with one feature per id.
  kSex, kAge, kEndAge, kHitPointMax, kHitPoint, kManaPointMax, kManaPoint, kState, kNowHeight,
  kGrowthHeight, kExpectAge, kExpectHeight, kBirthHeight, kWeight, kBirthday,
  kKnowledge, kKnowledgeInterest, kLanguage, kLanguageInterest, kNature, kStatus, kSocial, kFavorability,
};
constexpr std::uint32_t kFirstFamily = kKnowledge;
constexpr const char* kFeatureNames[] = {
    "sex", "age", "end_age", "hit_point_max", "hit_point", "mana_point_max", "mana_point", "state", "now_height",
    "growth_height", "expect_age", "expect_height", "birth_height", "weight", "birthday",
    "knowledge_", "knowledge_interest_", "language_", "language_interest_", "nature_", "status_", "social_",
    "favorability_",
};

std::uint64_t feature_code(std::uint32_t kind, int id) {
  // The id goes through an unsigned 32-bit number so that a negative one does not spread its sign
  // bits over the kind. Knowledge 3 has kind 15 and gives 0xF00000003, which feature_name turns
  // back into "knowledge_3".
  return (static_cast<std::uint64_t>(kind) << 32) | static_cast<std::uint32_t>(id);
}

std::string feature_name(std::uint64_t code) {
  const auto kind = static_cast<std::uint32_t>(code >> 32);
  if (kind < kFirstFamily) return kFeatureNames[kind];
  return kFeatureNames[kind] + std::to_string(static_cast<int>(static_cast<std::uint32_t>(code)));
}

// Calls emit(code, value) for every feature of the character, in no particular order.
template <class Emit>
void visit_features(const Character& c, Emit&& emit) {
  emit(feature_code(kSex, 0), c.sex);
  emit(feature_code(kAge, 0), c.age);
  emit(feature_code(kEndAge, 0), c.end_age);
  emit(feature_code(kHitPointMax, 0), c.hit_point_max);
  emit(feature_code(kHitPoint, 0), c.hit_point);
  emit(feature_code(kManaPointMax, 0), c.mana_point_max);
  emit(feature_code(kManaPoint, 0), c.mana_point);
  emit(feature_code(kState, 0), c.state);
  emit(feature_code(kNowHeight, 0), c.height.now_height);
  emit(feature_code(kGrowthHeight, 0), c.height.growth_height);
  emit(feature_code(kExpectAge, 0), c.height.expect_age);
  emit(feature_code(kExpectHeight, 0), c.height.expect_height);
  emit(feature_code(kBirthHeight, 0), c.height.birth_height);
  emit(feature_code(kWeight, 0), c.weight);
  emit(feature_code(kBirthday, 0), static_cast<double>(c.birthday));
  for (const auto& [id, value] : c.knowledge) emit(feature_code(kKnowledge, id), value);
  for (const auto& [id, value] : c.knowledge_interest) emit(feature_code(kKnowledgeInterest, id), value);
  for (const auto& [id, value] : c.language) emit(feature_code(kLanguage, id), value);
  for (const auto& [id, value] : c.language_interest) emit(feature_code(kLanguageInterest, id), value);
  for (const auto& [id, value] : c.nature) emit(feature_code(kNature, id), value);
  for (const auto& [id, value] : c.status) emit(feature_code(kStatus, id), value);
  // A social type counts by how many members it holds, not by who they are.
  for (const auto& [type, members] : c.social_contact)
    emit(feature_code(kSocial, type), static_cast<double>(members.size()));
  for (const auto& [id, value] : c.favorability) emit(feature_code(kFavorability, id), value);
}

// Each step can be undone, so two different inputs never give the same output; collisions in
// scalar_key come only from chaining several values.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Identical rows have equal scalar features: the key of a character's group.
std::uint64_t scalar_key(const Character& c) {
  // Every number here must also be a feature in visit_features. One that is not would put
  // characters with identical rows into different groups, and the constructor would never compare
  // them.
  const double scalars[] = {static_cast<double>(c.sex), static_cast<double>(c.age), c.end_age, c.hit_point_max,
                            c.hit_point, c.mana_point_max, c.mana_point, static_cast<double>(c.state),
                            c.height.now_height, c.height.growth_height, c.height.expect_age,
                            c.height.expect_height, c.height.birth_height, c.weight,
                            static_cast<double>(c.birthday)};
  std::uint64_t key = 0;
  // Negative zero equals zero but has other bits, so both are hashed as 0.0. Feeding the key so
  // far into each round makes the position of a value count as well.
  for (double value : scalars) key = mix(key ^ std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value));
  return key;
}

struct Entry {
  std::uint64_t code;
  double value;
  bool operator==(const Entry& other) const { return code == other.code && value == other.value; }
};

// The non-zero features of a character, by code: equal lists make equal rows.
std::vector<Entry> sorted_non_zero(const Character& c) {
  std::vector<Entry> entries;
  visit_features(c, [&entries](std::uint64_t code, double value) {
    // The dense matrix holds 0 where a feature is absent, so a knowledge entry of 0 and a missing
    // one must compare as the same row.
    if (value != 0) entries.push_back({code, value});
  });
  // The maps may hand over equal contents in different orders; sorting by code makes the lists
  // comparable element by element.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.code < b.code; });
  return entries;
}

}  // namespace

OrderedMap<std::string, double> get_character_feature_vector(const Cache& cache, int character_id) {
  OrderedMap<std::string, double> features;
  visit_features(character_record(cache, character_id),
                 [&features](std::uint64_t code, double value) { features[feature_name(code)] = value; });
  return features;
}

SimilarCharacterSearcher::SimilarCharacterSearcher(const Cache& cache) {
  ids_.reserve(character_data(cache).size());
  for (const auto& entry : character_data(cache))
    if (entry.first != 0) ids_.push_back(entry.first);
  // The position in this sorted list is the row number, the same as in
  // build_literal_similar_index, and nearest_to_character relies on the order for its binary
  // search.
  std::sort(ids_.begin(), ids_.end());
  std::vector<std::pair<std::uint64_t, std::size_t>> keys;
  keys.reserve(ids_.size());
  for (std::size_t row = 0; row < ids_.size(); ++row) keys.emplace_back(scalar_key(character_record(cache, ids_[row])), row);
  // Every row starts as its own answer; only a later duplicate of an earlier row is changed below.
  nearest_.assign(ids_.begin(), ids_.end());
  // Pairs sort by key and then by row, which brings equal keys together and keeps the rows within
  // a group ascending.
  std::sort(keys.begin(), keys.end());
  for (std::size_t start = 0; start < keys.size();) {
    std::size_t end = start + 1;
    while (end < keys.size() && keys[end].first == keys[start].first) ++end;
    if (end - start > 1) {
      // Rows come in row order within the group, so the first of a class has the lowest id.
      std::vector<std::pair<std::vector<Entry>, int>> classes;
      for (std::size_t i = start; i < end; ++i) {
        const std::size_t row = keys[i].second;
        auto entries = sorted_non_zero(character_record(cache, ids_[row]));
        // Equal keys only suggest equal rows, so the whole lists decide. If characters 4, 7 and 9
        // are identical, 4 opens the class and the rows of 7 and 9 both get the answer 4.
        auto found = std::find_if(classes.begin(), classes.end(),
                                  [&](const auto& known) { return known.first == entries; });
        if (found == classes.end())
          classes.emplace_back(std::move(entries), ids_[row]);
        else
          nearest_[row] = found->second;
      }
    }
    start = end;
  }
}

std::optional<SimilarCharacter> SimilarCharacterSearcher::nearest_to_character(int character_id) const {
  auto found = std::lower_bound(ids_.begin(), ids_.end(), character_id);
  // lower_bound stops at the first id that is not smaller, which may be a different character or
  // the end.
  if (found == ids_.end() || *found != character_id) return std::nullopt;
  return SimilarCharacter{nearest_[static_cast<std::size_t>(found - ids_.begin())], 0.0f};
}

const LiteralSimilarIndex& SimilarCharacterSearcher::dense(const Cache& cache) const {
  // Concurrent first callers wait for one build. Later calls get that same result whatever `cache`
  // they pass, and a build that throws leaves the flag unset for the next call to try again.
  std::call_once(dense_once_, [this, &cache] { dense_ = build_literal_similar_index(cache); });
  return dense_;
}

std::optional<SimilarCharacter> SimilarCharacterSearcher::nearest_to_row(const Cache& cache,
                                                                         const std::vector<double>& row) const {
  const LiteralSimilarIndex& index = dense(cache);
  // No index exists when there were no characters to put in it.
  if (!index.index) return std::nullopt;
  auto found = index.index->nearest(row);
  if (!found) return std::nullopt;
  return SimilarCharacter{static_cast<int>(found->label), static_cast<float>(found->distance)};
}

void build_similar_character_searcher(Cache& cache) {
  // A new searcher also starts with an unused once flag, so the dense matrix is built afresh when
  // next asked for.
  cache.similar_character_searcher = std::make_shared<const SimilarCharacterSearcher>(cache);
}

std::optional<SimilarCharacter> query_similar_character(const Cache& cache, int character_id) {
  if (!cache.similar_character_searcher) return std::nullopt;
  return cache.similar_character_searcher->nearest_to_character(character_id);
}

void fill_character_vector_data(Cache& cache) {
  cache.character_vector_data.clear();
  if (cache.similar_character_searcher)
    cache.character_vector_data = cache.similar_character_searcher->dense(cache).rows;
}

LiteralSimilarIndex build_literal_similar_index(const Cache& cache) {
  LiteralSimilarIndex literal;
  for (const auto& entry : character_data(cache))
    if (entry.first != 0) literal.ids.push_back(entry.first);
  // ids[r], rows[r] and the label of row r all follow this order.
  std::sort(literal.ids.begin(), literal.ids.end());
  std::vector<OrderedMap<std::string, double>> dictionaries;
  dictionaries.reserve(literal.ids.size());
  for (int id : literal.ids) dictionaries.push_back(get_character_feature_vector(cache, id));
  std::vector<std::string> names;
  for (const auto& dictionary : dictionaries)
    for (const auto& entry : dictionary) names.push_back(entry.first);
  std::sort(names.begin(), names.end());
  // unique removes only neighbouring repeats, hence the sort before it.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  literal.columns = names;
  OrderedMap<std::string, std::size_t> column_of;
  for (std::size_t i = 0; i < names.size(); ++i) column_of[names[i]] = i;
  literal.rows.reserve(dictionaries.size());
  for (const auto& dictionary : dictionaries) {
    // Columns are the union over all characters; a feature this one lacks stays 0.
    std::vector<double> row(names.size(), 0.0);
    for (const auto& [name, value] : dictionary) row[column_of.at(name)] = value;
    literal.rows.push_back(std::move(row));
  }
  if (!literal.rows.empty()) {
    std::vector<long long> labels(literal.ids.begin(), literal.ids.end());
    literal.index = std::make_shared<HnswCosineIndex>(literal.rows, labels, names.size());
  }
  return literal;
}

// The answer can be another id than the row's own, since identical rows tie and the search is
// approximate.
std::optional<SimilarCharacter> query_literal(const LiteralSimilarIndex& literal, std::size_t row) {
  if (!literal.index || row >= literal.rows.size()) return std::nullopt;
  auto found = literal.index->nearest(literal.rows[row]);
  if (!found) return std::nullopt;
  return SimilarCharacter{static_cast<int>(found->label), static_cast<float>(found->distance)};
}

}  // namespace velmora
