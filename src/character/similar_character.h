#pragma once
// The similar-character index. At the start of every slice each non-player character's
// features are taken down (sex, age, body, knowledge, languages, personality, statuses,
// relations, favorability) and the planner asks which character is most like a given one.
//
// The planner only ever asks with a character's own row of the same rebuild. Its exact
// answer is the asker itself at cosine distance 0, unless other rows are identical to it:
// then the lowest id among those identical rows, also at distance 0. The rebuild therefore
// snapshots the features as compact (feature code, value) lists, hashes each row without
// regard to order and compares rows only inside a hash group: no text keys, no dense matrix
// and no graph per slice. The dense matrix over the text-sorted feature names and the
// approximate HNSW index (cosine space, double precision, 16 links, construction breadth
// 200, query breadth 50) are built from the same snapshot only when a query needs them.
//
// Rows that are distinct but exact positive multiples of each other also point the same
// way; they are not treated as ties (every feature, sex, age and birthday included, would
// have to scale by one factor).
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/cache.h"

namespace velmora {

class HnswCosineIndex;

// A character's feature dictionary under its text names ("age", "knowledge_3", ...).
OrderedMap<std::string, double> get_character_feature_vector(const Cache& cache, int character_id);

struct SimilarCharacter {
  int character_id = 0;
  float distance = 0;
};

class SimilarCharacterSearcher {
 public:
  // Takes down the features of every character but the player, in id order.
  explicit SimilarCharacterSearcher(const Cache& cache);
  ~SimilarCharacterSearcher();
  SimilarCharacterSearcher(const SimilarCharacterSearcher&) = delete;
  SimilarCharacterSearcher& operator=(const SimilarCharacterSearcher&) = delete;

  // The exact answer to a character's own row; nothing when it was not indexed.
  std::optional<SimilarCharacter> nearest_to_character(int character_id) const;
  // The approximate answer of the HNSW index to any row over columns() (built on first use).
  std::optional<SimilarCharacter> nearest_to_row(const std::vector<double>& row) const;

  // Indexed character ids, in row order.
  const std::vector<int>& character_ids() const { return ids_; }
  // The feature names of the dense matrix, in text order (built on first use).
  const std::vector<std::string>& columns() const;
  // Row of a character over columns(); empty when it was not indexed.
  std::vector<double> row_of(int character_id) const;
  // The whole dense matrix, row r for character_ids()[r].
  std::vector<std::vector<double>> dense_rows() const;

 private:
  struct Entry {
    std::uint64_t code;
    double value;
  };
  void build_columns() const;
  int row_index(int character_id) const;

  std::vector<int> ids_;
  std::vector<std::size_t> offsets_;  // entries_ of row r: [offsets_[r], offsets_[r + 1])
  std::vector<Entry> entries_;
  std::vector<int> nearest_;  // exact own-row answer per row

  mutable std::once_flag columns_once_;
  mutable std::vector<std::string> columns_;
  mutable std::vector<std::uint64_t> column_codes_;  // sorted by code, with their column index
  mutable std::vector<std::size_t> column_of_code_;
  mutable std::once_flag index_once_;
  mutable std::unique_ptr<HnswCosineIndex> index_;
};

// Replaces cache.similar_character_searcher with a rebuild from the characters as they are
// now. With no non-player character the searcher is empty and answers nothing: the planner
// then skips its similarity step.
void build_similar_character_searcher(Cache& cache);
// The planner's query: the character most like `character_id` and the cosine distance;
// nothing when no index was built or the character is not in it (the player, for one).
std::optional<SimilarCharacter> query_similar_character(const Cache& cache, int character_id);
// Fills cache.character_vector_data with the dense matrix of the last rebuild (row r is
// character r + 1 when the ids run 1..N).
void fill_character_vector_data(Cache& cache);

// The documented rebuild, step by step: text-keyed dictionaries, the text-sorted column
// union, a dense matrix and a freshly built HNSW index (double precision). Kept for
// comparison and benchmarks.
struct LiteralSimilarIndex {
  std::vector<int> ids;
  std::vector<std::string> columns;
  std::vector<std::vector<double>> rows;
  std::shared_ptr<HnswCosineIndex> index;
};
LiteralSimilarIndex build_literal_similar_index(const Cache& cache);
std::optional<SimilarCharacter> query_literal(const LiteralSimilarIndex& literal, std::size_t row);

}  // namespace velmora
