#pragma once
// Field declarations of plain records: each world-state record lists its members once, by
// name and in declaration order, beside its struct:
//
//   template <> struct Fields<Scene> {
//     static constexpr auto list = std::tuple{record_field("scene_path", &Scene::scene_path), ...};
//   };
//
// Everything that must visit every member (the cache files of the map, the save body, test
// comparisons) walks that list instead of naming the members again, so adding a member to a
// record is the member plus its line in the list. `VELMORA_FIELDS_COVER` checks at compile
// time that the list accounts for the whole record, so a forgotten line does not compile.
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace velmora {

template <class Record, class Type>
struct FieldDecl {
  using record_type = Record;
  using value_type = Type;
  std::string_view name;
  Type Record::*member;
};

template <class Record, class Type>
constexpr FieldDecl<Record, Type> record_field(std::string_view name, Type Record::*member) {
  return {name, member};
}

// Specialised for every record whose members are declared; `list` is a tuple of FieldDecl.
template <class Record>
struct Fields;

template <class T>
concept DeclaredRecord = requires { Fields<std::remove_cv_t<T>>::list; };

// Calls `visit(name, member)` for every declared member of `record`, in declaration order.
template <class Record, class Visit>
void for_each_field(Record& record, Visit&& visit) {
  std::apply(
      [&](const auto&... decls) { (visit(decls.name, record.*(decls.member)), ...); },
      Fields<std::remove_const_t<Record>>::list);
}

// Two records, member by member.
template <class Record, class Visit>
void for_each_field_pair(const Record& a, const Record& b, Visit&& visit) {
  std::apply(
      [&](const auto&... decls) { (visit(decls.name, a.*(decls.member), b.*(decls.member)), ...); },
      Fields<Record>::list);
}

namespace detail {

constexpr std::size_t align_up(std::size_t offset, std::size_t alignment) {
  return (offset + alignment - 1) / alignment * alignment;
}

// The size a struct with exactly the declared members, in the declared order, would have.
template <class Record>
constexpr std::size_t declared_layout_size() {
  std::size_t offset = 0;
  std::apply(
      [&](const auto&... decls) {
        ((offset = align_up(offset, alignof(typename std::remove_cvref_t<decltype(decls)>::value_type)) +
                   sizeof(typename std::remove_cvref_t<decltype(decls)>::value_type)),
         ...);
      },
      Fields<Record>::list);
  return align_up(offset, alignof(Record));
}

}  // namespace detail

// True when the declared members, laid out in order, make up the record's whole size: a
// member missing from the list (or listed out of order) changes the figure. A new member
// that fits into padding can slip through, which is why records keep wide members first only
// where the list keeps them first too.
template <class Record>
constexpr bool fields_cover_record() {
  return detail::declared_layout_size<Record>() == sizeof(Record);
}

// A member derived from the rest of the world state (it declares `kDerivedIndex`): the save
// body and the field dumps skip it, and it is rebuilt from the records after a load.
template <class T>
concept DerivedIndex = requires { T::kDerivedIndex; };

#define VELMORA_FIELDS_COVER(Record) \
  static_assert(::velmora::fields_cover_record<Record>(), #Record ": a member is missing from Fields<" #Record ">")

}  // namespace velmora
