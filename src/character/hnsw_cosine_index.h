#pragma once
// An approximate nearest-neighbour index (HNSW) in cosine space with distances computed in
// double precision. Feature rows whose scale is dominated by one huge column (a birthday in
// seconds) collapse to distance 0 in single precision; in double they stay apart. The
// library stays inside the .cpp file.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

struct NearestLabel {
  long long label = 0;
  double distance = 0;  // 1 - cosine similarity, 0 to 2
};

class HnswCosineIndex {
 public:
  // Builds the index over `rows` (each of `dimension` values) labelled `labels`, with `links`
  // links per node and construction breadth `ef_construction`; query breadth `ef`.
  HnswCosineIndex(const std::vector<std::vector<double>>& rows, const std::vector<long long>& labels,
                  std::size_t dimension, std::size_t links = 16, std::size_t ef_construction = 200,
                  std::size_t ef = 50);
  ~HnswCosineIndex();
  HnswCosineIndex(const HnswCosineIndex&) = delete;
  HnswCosineIndex& operator=(const HnswCosineIndex&) = delete;

  // The nearest indexed row to `row`; nothing for an empty index.
  std::optional<NearestLabel> nearest(const std::vector<double>& row) const;
  std::size_t size() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
