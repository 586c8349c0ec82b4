// The body's field list: records written by one version of the game and read by another are
// matched by field name; kinds change only where nothing is lost; and a field list or a body
// that could not have been written by the game is refused as damage, without asking for memory
// the file cannot justify.
#include "save/save_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/cache.h"
#include "core/ordered.h"
#include "save/body_codec.h"
#include "save/body_records.h"
#include "save/body_schema.h"
#include "save/format_steps.h"

namespace velmora {

// Records of two versions of a small game: a zoo of pets.
namespace test_zoo {

struct Collar {
  int size = 0;
  std::string colour;
};

struct PetV1 {
  int id = 0;
  std::string name;
  double weight = 0;
  Collar collar;
  std::vector<int> toys;
};

struct ZooV1 {
  std::vector<PetV1> pets;
  int keeper = 0;
};

// The next version: `id` widened, `weight` gone, `age` new, the collar's colour gone and its
// `worn` new, and the zoo keeps an opening hour.
struct CollarV2 {
  bool worn = true;
  int size = 0;
};

struct PetV2 {
  long long id = 0;
  std::string name;
  int age = 3;
  CollarV2 collar;
  std::vector<int> toys;
};

struct ZooV2 {
  int opens = 9;
  int keeper = 0;
  std::vector<PetV2> pets;
};

// One field whose kind changes between versions.
template <class T>
struct Box {
  int before = 0;
  T value{};
  int after = 0;
};

}  // namespace test_zoo

template <>
struct Fields<test_zoo::Collar> {
  static constexpr auto list = std::tuple{record_field("size", &test_zoo::Collar::size),
                                          record_field("colour", &test_zoo::Collar::colour)};
};
template <>
struct Fields<test_zoo::PetV1> {
  static constexpr auto list =
      std::tuple{record_field("id", &test_zoo::PetV1::id), record_field("name", &test_zoo::PetV1::name),
                 record_field("weight", &test_zoo::PetV1::weight), record_field("collar", &test_zoo::PetV1::collar),
                 record_field("toys", &test_zoo::PetV1::toys)};
};
template <>
struct Fields<test_zoo::ZooV1> {
  static constexpr auto list =
      std::tuple{record_field("pets", &test_zoo::ZooV1::pets), record_field("keeper", &test_zoo::ZooV1::keeper)};
};
template <>
struct Fields<test_zoo::CollarV2> {
  static constexpr auto list = std::tuple{record_field("worn", &test_zoo::CollarV2::worn),
                                          record_field("size", &test_zoo::CollarV2::size)};
};
template <>
struct Fields<test_zoo::PetV2> {
  static constexpr auto list =
      std::tuple{record_field("id", &test_zoo::PetV2::id), record_field("name", &test_zoo::PetV2::name),
                 record_field("age", &test_zoo::PetV2::age), record_field("collar", &test_zoo::PetV2::collar),
                 record_field("toys", &test_zoo::PetV2::toys)};
};
template <>
struct Fields<test_zoo::ZooV2> {
  static constexpr auto list =
      std::tuple{record_field("opens", &test_zoo::ZooV2::opens), record_field("keeper", &test_zoo::ZooV2::keeper),
                 record_field("pets", &test_zoo::ZooV2::pets)};
};
template <class T>
struct Fields<test_zoo::Box<T>> {
  static constexpr auto list =
      std::tuple{record_field("before", &test_zoo::Box<T>::before), record_field("value", &test_zoo::Box<T>::value),
                 record_field("after", &test_zoo::Box<T>::after)};
};

namespace test {
namespace {

using namespace test_zoo;
using save_body::RecordFault;

// Writes `from` with its own version's field list, as that version of the game would have.
template <class From>
std::string records_of(const From& from) {
  return save_body::codec::encode_records_of(from, save_body::codec::schema_text_of<From>(), nullptr);
}

// Reads records into another version's root record, as a later game would.
template <class To>
To read_as(const std::string& records) {
  const save_body::StoredBody body = save_body::split_records(records, kSaveFormatVersion);
  To to;
  save_body::codec::read_values_of(body, to);
  return to;
}

TEST(SaveFieldList, ALaterVersionReadsAnEarlierOnesRecordsByFieldName) {
  ZooV1 zoo;
  zoo.keeper = 4;
  zoo.pets.push_back(PetV1{7, "Mimi", 4.5, Collar{2, "red"}, {3, 1}});
  zoo.pets.push_back(PetV1{-2000000000, "Bo", 0.25, Collar{5, "blue"}, {}});

  const ZooV2 later = read_as<ZooV2>(records_of(zoo));
  EXPECT_EQ(later.opens, 9) << "a field the save lacks keeps its initial value";
  EXPECT_EQ(later.keeper, 4);
  ASSERT_EQ(later.pets.size(), 2u);
  EXPECT_EQ(later.pets[0].id, 7);
  EXPECT_EQ(later.pets[1].id, -2000000000LL) << "widened without loss";
  EXPECT_EQ(later.pets[1].name, "Bo");
  EXPECT_EQ(later.pets[0].age, 3);
  EXPECT_TRUE(later.pets[0].collar.worn);
  EXPECT_EQ(later.pets[1].collar.size, 5) << "the stored colour was skipped, the size after it still read";
  EXPECT_EQ(later.pets[0].toys, (std::vector<int>{3, 1}));

  // And back: the earlier version cannot hold the widened id, and says which field it is.
  try {
    read_as<ZooV1>(records_of(later));
    ADD_FAILURE() << "a 64-bit id read into 32 bits";
  } catch (const RecordFault& fault) {
    EXPECT_EQ(fault.kind, RecordFault::Kind::older);
    EXPECT_NE(std::string(fault.what()).find("pets[].id"), std::string::npos) << fault.what();
  }
}

// Reads a Box<From> holding `value` as a Box<To>; empty when the change was refused.
template <class To, class From>
std::optional<To> change_kind(const From& value) {
  Box<From> box;
  box.before = 1;
  box.value = value;
  box.after = 2;
  try {
    const Box<To> read = read_as<Box<To>>(records_of(box));
    EXPECT_EQ(read.before, 1);
    EXPECT_EQ(read.after, 2);
    return read.value;
  } catch (const RecordFault& fault) {
    EXPECT_EQ(fault.kind, RecordFault::Kind::older) << fault.what();
    EXPECT_NE(std::string(fault.what()).find("value"), std::string::npos) << "names the field: " << fault.what();
    return std::nullopt;
  }
}

TEST(SaveFieldList, AKindChangesOnlyWhereNoValueCanBeLost) {
  // Taken, the value intact.
  EXPECT_EQ(change_kind<long long>(-7), -7);
  EXPECT_EQ(change_kind<double>(2147483647), 2147483647.0);
  EXPECT_EQ(change_kind<int>(true), 1);
  EXPECT_EQ(change_kind<std::optional<int>>(5), std::optional<int>(5));
  EXPECT_EQ(change_kind<TextOrNumber>(42), TextOrNumber(42LL));
  EXPECT_EQ(change_kind<TextOrNumber>(std::string("7")), TextOrNumber(std::string("7")));
  EXPECT_EQ(change_kind<std::vector<int>>(OrderedSet<int>{4, 2}), (std::vector<int>{4, 2}));
  EXPECT_EQ((change_kind<OrderedMap<long long, double>>(OrderedMap<int, int>{{3, 4}})),
            (OrderedMap<long long, double>{{3, 4.0}}));
  // Refused: some value of the stored kind would change or be lost.
  EXPECT_FALSE(change_kind<int>(7LL));
  EXPECT_FALSE(change_kind<int>(2.0));
  EXPECT_FALSE(change_kind<float>(2.0));
  EXPECT_FALSE(change_kind<double>(7LL)) << "a double does not hold every 64-bit whole number";
  EXPECT_FALSE(change_kind<int>(std::optional<int>(1)));
  EXPECT_FALSE(change_kind<OrderedSet<int>>(std::vector<int>{1, 1}));
  EXPECT_FALSE(change_kind<std::string>(7));
  EXPECT_FALSE(change_kind<unsigned>(-1));
}

TEST(SaveFieldList, AListThatCouldLoopOrReadNothingIsRefused) {
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"a record that holds itself", "a:#1\nb:list<#1>\n"},
      {"records that hold each other", "a:#1\nb:#2\nc:opt<#1>\n"},
      {"a record not in the list", "a:map<i32,#4>\n"},
      {"a record without fields", "a:#1\n\n"},
      {"an unknown kind", "a:i24\n"},
      {"a kind cut short", "a:map<i32,text\n"},
      {"a field listed twice", "a:i32 a:text\n"},
      {"a field without a kind", "a\n"},
      {"no line break at the end", "a:i32"},
      {"nothing", ""},
      {"kinds nested without end", "a:opt<opt<opt<opt<opt<opt<opt<opt<opt<opt<opt<opt<opt<opt<i32>>>>>>>>>>>>>>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(save_body::parse_schema(c.text), save_body::SchemaFault);
  }
  // What the game writes, it reads.
  EXPECT_EQ(save_body::parse_schema(save_body::world_schema_text()).text(), save_body::world_schema_text());
}

// A body whose world holds the characters of a record with one field: each costs the file
// eight bytes but the game a whole character.
struct TinyCharacter {
  int cid = 0;
};
struct TinyWorld {
  OrderedMap<int, TinyCharacter> character_data;
};

}  // namespace
}  // namespace test

template <>
struct Fields<test::TinyCharacter> {
  static constexpr auto list = std::tuple{record_field("cid", &test::TinyCharacter::cid)};
};
template <>
struct Fields<test::TinyWorld> {
  static constexpr auto list = std::tuple{record_field("character_data", &test::TinyWorld::character_data)};
};

namespace test {
namespace {

TEST(SaveFieldList, AWorldOfFewerFieldsLoadsButCannotAskForMoreMemoryThanItsSizeJustifies) {
  const auto world_of = [](int characters) {
    TinyWorld tiny;
    for (int id = 0; id < characters; ++id) tiny.character_data[id] = TinyCharacter{id * 3};
    const std::string records = records_of(tiny);
    Cache world;
    save_body::read_values(save_body::split_records(records, kSaveFormatVersion), world);
    return world;
  };
  const Cache small = world_of(50);
  ASSERT_EQ(character_data(small).size(), 50u);
  EXPECT_EQ(character_data(small).at(49).cid, 147);
  EXPECT_EQ(character_data(small).at(49).age, Character().age) << "every other field keeps its initial value";
  EXPECT_EQ(character_data(small).at(49).position, Character().position);

  try {
    world_of(400000);
    ADD_FAILURE() << "three megabytes of records made a world of gigabytes";
  } catch (const RecordFault& fault) {
    EXPECT_EQ(fault.kind, RecordFault::Kind::damaged) << fault.what();
  }
}

}  // namespace
}  // namespace test
}  // namespace velmora
