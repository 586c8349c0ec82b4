/*
 * Runs Dijkstra's algorithm over one map's directed graph and turns the results into a route
 * table. dijkstra settles distances with a priority queue that may hold outdated entries,
 * remembers the predecessor of each node it reaches, then follows those links backwards to rebuild
 * the paths and their leg times. get_sorted_map_path_data runs it once per key of the graph and
 * cuts the start off each route.
 */
#include "world/route_search.h"

#include "core/place_records.h"
#include "core/world_tables.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <utility>

namespace velmora {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct QueueEntry {
  double distance;
  std::string node;
};

// std::priority_queue puts the "largest" first, so this orders the smallest distance and,
// on ties, the smallest node id as the top.
struct LaterInQueue {
  bool operator()(const QueueEntry& a, const QueueEntry& b) const {
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.node > b.node;
  }
};

}  // namespace

OrderedMap<std::string, SortedPathData> dijkstra(const PathEdge& path_edge, const std::string& start) {
  OrderedMap<std::string, double> distance;
  OrderedMap<std::string, std::string> previous;
  for (const auto& [node, exits] : path_edge) distance[node] = kInfinity;
  // Tolerate neighbours that are not keys (the data checker reports them) and a start that
  // has no entry: they are nodes without exits.
  for (const auto& [node, exits] : path_edge)
    for (const auto& [next, minutes] : exits) distance.emplace(next, kInfinity);
  distance[start] = 0;

  std::priority_queue<QueueEntry, std::vector<QueueEntry>, LaterInQueue> queue;
  queue.push({0, start});
  while (!queue.empty()) {
    QueueEntry taken = queue.top();
    queue.pop();
    // A node is queued again whenever its distance improves, and the older entry stays behind;
    // popped later with a larger distance, it is skipped here.
    if (taken.distance > distance[taken.node]) continue;
    auto exits = path_edge.find(taken.node);
    if (exits == path_edge.end()) continue;
    for (const auto& [next, minutes] : exits->second) {
      double candidate = taken.distance + minutes;
      // With A to B 5, A to C 2 and C to B 2, B first gets 5 from A, then 4 through C, and its
      // predecessor changes to C.
      if (candidate < distance[next]) {
        distance[next] = candidate;
        previous[next] = taken.node;
        queue.push({candidate, next});
      }
    }
  }

  OrderedMap<std::string, SortedPathData> result;
  for (const auto& [node, node_distance] : distance) {
    SortedPathData data;
    data.node_id = node;
    data.distance = node_distance;
    std::vector<std::string> path{node};
    // An unreachable node has no predecessor, so at() would throw; its path stays the node alone.
    if (node_distance != kInfinity) {
      std::string now = node;
      while (now != start) {
        now = previous.at(now);
        path.push_back(now);
      }
      std::reverse(path.begin(), path.end());
    }
    data.path_times.push_back(0);
    for (std::size_t i = 1; i < path.size(); ++i)
      data.path_times.push_back(path_edge.at(path[i - 1]).at(path[i]));
    data.path = std::move(path);
    result[node] = std::move(data);
  }
  return result;
}

SortedPath get_sorted_map_path_data(const PathEdge& path_edge) {
  SortedPath sorted;
  for (const auto& [start, exits] : path_edge) {
    auto& targets = sorted[start];
    for (auto& [node, data] : dijkstra(path_edge, start)) {
      TargetPath target;
      // Each path holds at least the node itself and path_times at least the 0, so begin() + 1 is
      // valid. The start and unreachable nodes both end up with an empty route.
      target.path.assign(data.path.begin() + 1, data.path.end());
      target.time.assign(data.path_times.begin() + 1, data.path_times.end());
      targets[node] = std::move(target);
    }
  }
  return sorted;
}

}  // namespace velmora
