#pragma once
// Shortest routes inside one map, between the direct children (nodes) of the map.
#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/world_fwd.h"

namespace velmora {

// node id -> neighbour node id -> minutes from the node to the neighbour (directed).
using PathEdge = OrderedMap<std::string, OrderedMap<std::string, int>>;
// start node id -> target node id -> route.
using SortedPath = OrderedMap<std::string, OrderedMap<std::string, TargetPath>>;

struct SortedPathData {
  std::string node_id;
  double distance = 0;                // minutes from the start; infinity when unreachable
  std::vector<std::string> path;      // start ... node
  std::vector<int> path_times;        // 0, then the minutes of each leg
};

// Every node's shortest route from `start`. Ties: among equal queue distances the smaller
// node id (as text) is taken first, and a route found first is kept on equal totals.
OrderedMap<std::string, SortedPathData> dijkstra(const PathEdge& path_edge, const std::string& start);

// The route table of a map: for every start node and every node, the route less its start.
SortedPath get_sorted_map_path_data(const PathEdge& path_edge);

}  // namespace velmora
