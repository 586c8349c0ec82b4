/*
 * Scales each row to unit length, files it in an hnswlib graph under the caller's label and
 * answers queries for the single closest row. The constructor fills the graph and then sets the
 * query breadth. nearest() scales its query through the same function as the stored rows, because
 * the distance is a bare inner product and equals a cosine distance only between unit vectors.
 */
#include "character/hnsw_cosine_index.h"

#include <cmath>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <hnswlib/hnswlib.h>
#pragma GCC diagnostic pop

namespace velmora {

namespace {

// Rows are stored normalised, so the cosine distance is 1 - the inner product.
double cosine_distance(const void* a, const void* b, const void* dimension_pointer) {
  const auto* x = static_cast<const double*>(a);
  const auto* y = static_cast<const double*>(b);
  const std::size_t dimension = *static_cast<const std::size_t*>(dimension_pointer);
  double dot = 0;
  for (std::size_t i = 0; i < dimension; ++i) dot += x[i] * y[i];
  return 1.0 - dot;
}

class DoubleCosineSpace : public hnswlib::SpaceInterface<double> {
 public:
  explicit DoubleCosineSpace(std::size_t dimension) : dimension_(dimension) {}
  // The graph copies this many bytes for each point it is given, so the constructor may pass a
  // temporary unit row.
  std::size_t get_data_size() override { return dimension_ * sizeof(double); }
  hnswlib::DISTFUNC<double> get_dist_func() override { return &cosine_distance; }
  void* get_dist_func_param() override { return &dimension_; }

 private:
  std::size_t dimension_;
};

// A zero row stays zero, as the library's own cosine space leaves it.
std::vector<double> normalised(const std::vector<double>& row, std::size_t dimension) {
  std::vector<double> unit(dimension, 0.0);
  double norm = 0;
  for (std::size_t i = 0; i < dimension && i < row.size(); ++i) norm += row[i] * row[i];
  norm = std::sqrt(norm);
  // A row {3, 4} has norm 5 and becomes {0.6, 0.8}. A zero row takes scale 0 instead of a division
  // by zero, and so lies at distance 1 from everything.
  const double scale = norm > 0 ? 1.0 / norm : 0.0;
  for (std::size_t i = 0; i < dimension && i < row.size(); ++i) unit[i] = row[i] * scale;
  return unit;
}

}  // namespace

struct HnswCosineIndex::Impl {
  explicit Impl(std::size_t dimension, std::size_t capacity, std::size_t links, std::size_t ef_construction)
      : space(dimension), index(&space, capacity == 0 ? 1 : capacity, links, ef_construction), dimension(dimension) {}
  // Declared before the index, which is constructed from its address and keeps a pointer to its
  // dimension: it must be built first and destroyed last.
  DoubleCosineSpace space;
  hnswlib::HierarchicalNSW<double> index;
  std::size_t dimension;
  std::size_t count = 0;
};

HnswCosineIndex::HnswCosineIndex(const std::vector<std::vector<double>>& rows, const std::vector<long long>& labels,
                                 std::size_t dimension, std::size_t links, std::size_t ef_construction,
                                 std::size_t ef) {
  if (rows.size() != labels.size()) throw std::invalid_argument("HnswCosineIndex: one label per row");
  impl_ = std::make_unique<Impl>(dimension, rows.size(), links, ef_construction);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<double> unit = normalised(rows[i], dimension);
    impl_->index.addPoint(unit.data(), static_cast<hnswlib::labeltype>(labels[i]));
  }
  impl_->count = rows.size();
  impl_->index.setEf(ef);
}

// Defaulted here, where Impl is a complete type that unique_ptr can delete.
HnswCosineIndex::~HnswCosineIndex() = default;

std::optional<NearestLabel> HnswCosineIndex::nearest(const std::vector<double>& row) const {
  if (impl_->count == 0) return std::nullopt;
  const std::vector<double> unit = normalised(row, impl_->dimension);
  auto found = impl_->index.searchKnn(unit.data(), 1);
  if (found.empty()) return std::nullopt;
  return NearestLabel{static_cast<long long>(found.top().second), found.top().first};
}

std::size_t HnswCosineIndex::size() const { return impl_->count; }

}  // namespace velmora
