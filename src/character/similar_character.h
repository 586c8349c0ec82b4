#pragma once
// The similar-character index. At the start of every slice each non-player character's
// features are taken down (sex, age, body, knowledge, languages, personality, statuses,
// relations, favorability) and the planner asks which character is most like a given one.
//
// The planner only ever asks with a character's own row of the same rebuild. Its exact
// answer is the asker itself at cosine distance 0, unless other rows are identical to it:
// then the lowest id among those identical rows, also at distance 0. Identical rows share
// every scalar feature (birthday in seconds, health, heights, weight...), so the rebuild
// groups the characters by those few numbers and compares whole feature sets only inside a
// group of two or more: no text keys, no dense matrix and no graph per slice.
//
// The dense matrix over the text-sorted feature names and the approximate HNSW index
// (cosine space, double precision, 16 links, construction breadth 200, query breadth 50)
// serve any other query. They are built once per rebuild, when first asked for, from the
// characters as they stand at that moment.
//
// Rows that are distinct but exact positive multiples of each other also point the same
// way; they are not treated as ties (every feature, sex, age and birthday included, would
// have to scale by one factor).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/world_fwd.h"

namespace velmora {

class HnswCosineIndex;

// A character's feature dictionary under its text names ("age", "knowledge_3", ...).
OrderedMap<std::string, double> get_character_feature_vector(const Cache& cache, int character_id);

struct SimilarCharacter {
  int character_id = 0;
  float distance = 0;
};

// The documented rebuild, step by step: text-keyed dictionaries, the text-sorted column
// union, a dense matrix and a freshly built HNSW index (double precision).
struct LiteralSimilarIndex {
  std::vector<int> ids;
  std::vector<std::string> columns;
  std::vector<std::vector<double>> rows;
  std::shared_ptr<HnswCosineIndex> index;
};
LiteralSimilarIndex build_literal_similar_index(const Cache& cache);
std::optional<SimilarCharacter> query_literal(const LiteralSimilarIndex& literal, std::size_t row);

class SimilarCharacterSearcher {
 public:
  // Groups every character but the player, in id order, and settles the exact answers.
  explicit SimilarCharacterSearcher(const Cache& cache);
  SimilarCharacterSearcher(const SimilarCharacterSearcher&) = delete;
  SimilarCharacterSearcher& operator=(const SimilarCharacterSearcher&) = delete;

  // The exact answer to a character's own row; nothing when it was not indexed.
  std::optional<SimilarCharacter> nearest_to_character(int character_id) const;
  // Indexed character ids, in row order.
  const std::vector<int>& character_ids() const { return ids_; }

  // The dense matrix and HNSW index, built from `cache` on the first call after the rebuild.
  const LiteralSimilarIndex& dense(const Cache& cache) const;
  // The approximate answer of the HNSW index to any row over dense(cache).columns.
  std::optional<SimilarCharacter> nearest_to_row(const Cache& cache, const std::vector<double>& row) const;

 private:
  std::vector<int> ids_;
  std::vector<int> nearest_;  // exact own-row answer per row
  mutable std::once_flag dense_once_;
  mutable LiteralSimilarIndex dense_;
};

// Replaces cache.similar_character_searcher with a rebuild from the characters as they are
// now. With no non-player character the searcher is empty and answers nothing: the planner
// then skips its similarity step.
void build_similar_character_searcher(Cache& cache);
// The planner's query: the character most like `character_id` and the cosine distance;
// nothing when no index was built or the character is not in it (the player, for one).
std::optional<SimilarCharacter> query_similar_character(const Cache& cache, int character_id);
// Fills cache.character_vector_data with the dense matrix (row r is character r + 1 when the
// ids run 1..N); empty when no index was built.
void fill_character_vector_data(Cache& cache);

}  // namespace velmora
