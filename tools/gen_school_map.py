#!/usr/bin/env python3
"""Writes the school town under data/map: every map folder (Map.json, Map drawing) and
scene folder (Scene.json). The town is described once below; rows of dormitory rooms and
classrooms are generated. Run from the repository root: python3 tools/gen_school_map.py
The output is committed; rerun after changing this file and delete data/SceneData (or any
other cache file) so the game rebuilds its map caches.
After tools/extract_catalogue.py has added new names, `gen_school_map.py --fill-english`
gives the empty English entries of the town's names their English names."""

import json
import os
import shutil
import sys
import unicodedata

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "map")


class Scene:
    def __init__(self, name, tag, indoor=True):
        self.name, self.tag, self.indoor = name, tag, indoor


class Map:
    """A map: ordered children (node id -> Scene or Map), two-way passages, a drawing."""

    def __init__(self, name, children, passages, layout=None):
        self.name = name
        self.children = children          # list of (node id, Scene | Map)
        self.passages = passages          # list of (a, b, minutes), two-way
        self.layout = layout              # grid rows of node ids, or a callable -> lines


def width(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def shown_width(line):
    """Columns of a drawing line as shown: a button shows its node id, not its tags."""
    return width(line.replace("<mapbutton>", "").replace("</mapbutton>", ""))


def pad_center(text, size):
    gap = size - width(text)
    left = gap // 2
    return " " * left + text + " " * (gap - left)


def button(node):
    return "<mapbutton>%s</mapbutton>" % node


def grid_drawing(m):
    """Boxes in rows; a passage between neighbours in a row or column is drawn as a line."""
    names = dict(m.children)
    linked = set()
    for a, b, _ in m.passages:
        linked.add((a, b))
        linked.add((b, a))
    cells = [n for row in m.layout for n in row if n is not None]
    inner = max(max(width(names[n].name), len(n)) for n in cells) + 2
    lines = [pad_center("【%s】" % m.name, (inner + 4) * len(m.layout[0])), ""]
    columns = max(len(row) for row in m.layout)
    for r, row in enumerate(m.layout):
        row = row + [None] * (columns - len(row))
        top, name_line, button_line, bottom = [], [], [], []
        for c, n in enumerate(row):
            right = row[c + 1] if c + 1 < columns else None
            joint = "──" if n is not None and right is not None and (n, right) in linked else "  "
            if n is None:
                top.append(" " * (inner + 2) + "  ")
                name_line.append(" " * (inner + 2) + "  ")
                button_line.append(" " * (inner + 2) + "  ")
                bottom.append(" " * (inner + 2) + "  ")
                continue
            top.append("┌" + "─" * inner + "┐  ")
            name_line.append("│" + pad_center(names[n].name, inner) + "│" + joint)
            gap = inner - len(n)
            button_line.append("│" + " " * (gap // 2) + button(n) + " " * (gap - gap // 2) + "│  ")
            bottom.append("└" + "─" * inner + "┘  ")
        lines += ["".join(top), "".join(name_line), "".join(button_line), "".join(bottom)]
        if r + 1 < len(m.layout):
            below = m.layout[r + 1] + [None] * (columns - len(m.layout[r + 1]))
            link = []
            for c, n in enumerate(row):
                mark = "│" if n is not None and below[c] is not None and (n, below[c]) in linked else " "
                link.append(pad_center(mark, inner + 2) + "  ")
            lines.append("".join(link))
    # Every line of a drawing is centred on its own, so the rows of boxes and the connectors
    # between them share one width (a trimmed connector row would sit off its boxes); the
    # title is centred by the same rule and needs no padding of its own.
    lines = [line.rstrip() for line in lines]
    grid_width = max(shown_width(line) for line in lines[2:])
    return [lines[0].strip(), ""] + [line + " " * (grid_width - shown_width(line)) if line else line
                                     for line in lines[2:]]


# ---------------------------------------------------------------- generated parts

FLOOR_NAMES = ["一楼", "二楼", "三楼", "四楼", "五楼", "六楼"]


def corridor_floor(name, corridor, rooms):
    """A floor: a corridor scene "0" with rooms "1".. each one minute from it."""
    children = [("0", Scene(corridor, "Corridor"))]
    for i, room in enumerate(rooms, start=1):
        children.append((str(i), room))
    passages = [("0", str(i), 1) for i in range(1, len(rooms) + 1)]
    ids = [str(i) for i in range(1, len(rooms) + 1)]
    half = (len(ids) + 1) // 2
    layout = [ids[:half], ["0"] + [None] * (half - 1), ids[half:]]
    return Map(name, children, passages, layout)


CLASS_NAMES = {  # classroom group -> class name prefix
    1: "一年级", 2: "二年级", 3: "三年级", 4: "四年级", 5: "五年级", 6: "六年级",
    7: "初一", 8: "初二", 9: "初三", 10: "高一", 11: "高二", 12: "高三",
}
CLASSES_PER_GROUP = 4


def classrooms(group):
    return [Scene("%s(%d)班" % (CLASS_NAMES[group], i), "Classroom_%d" % group)
            for i in range(1, CLASSES_PER_GROUP + 1)]


def office(group):
    grade = CLASS_NAMES[group]
    return Scene(grade + ("组办公室" if grade.endswith("年级") else "年级组办公室"), "Office_%d" % group)


def toilet():
    return Scene("卫生间", "Toilet")


def dormitory_building(name, tag, floors, rooms_per_floor):
    """Floors of rooms along a corridor per floor, stairs between corridors, a washroom on
    every floor. Rooms are numbered like their doors: 101, 102 ... 614."""
    children = [("0", Scene("门厅", "DormitoryLobby"))]
    passages = [("0", "1", 1)]
    for f in range(1, floors + 1):
        children.append((str(f), Scene(FLOOR_NAMES[f - 1] + "走廊", "Corridor")))
        if f > 1:
            passages.append((str(f - 1), str(f), 1))
        wash = "%d00" % f
        children.append((wash, Scene(FLOOR_NAMES[f - 1] + "盥洗室", "Toilet")))
        passages.append((str(f), wash, 1))
        for r in range(1, rooms_per_floor + 1):
            room = "%d%02d" % (f, r)
            children.append((room, Scene(room + "室", tag)))
            passages.append((str(f), room, 1))

    def drawing(m):
        lines = ["【%s】" % name, ""]
        for f in range(floors, 0, -1):
            rooms = " ".join(button("%d%02d" % (f, r)) for r in range(1, rooms_per_floor + 1))
            lines.append("%s %s ┃ %s ┃ 盥洗室 %s" % (FLOOR_NAMES[f - 1], button(str(f)), rooms,
                                                    button("%d00" % f)))
        lines.append("")
        lines.append("门厅 " + button("0"))
        return lines

    return Map(name, children, passages, drawing)


def dormitory_area(name, gate, buildings):
    children = [("0", Scene(gate, "DormitoryGate", indoor=False))]
    passages = []
    for i, building in enumerate(buildings, start=1):
        children.append((str(i), building))
        passages.append(("0", str(i), i))
        if i > 1:
            passages.append((str(i - 1), str(i), 1))
    return Map(name, children, passages, [[str(i) for i in range(1, len(buildings) + 1)], ["0"]])


# ---------------------------------------------------------------- the town

def teaching_floor(name, groups, extra=()):
    rooms = []
    for g in groups:
        rooms += classrooms(g)
    rooms += list(extra)
    rooms += [office(g) for g in groups]
    rooms.append(toilet())
    return corridor_floor(name, FLOOR_NAMES[["一楼", "二楼", "三楼", "四楼"].index(name)] + "走廊", rooms)


def stacked_building(name, lobby, floors, top=None):
    """A lobby "0", floors "1".. one above the other, optionally a roof scene on top."""
    children = [("0", Scene(lobby, "Corridor"))]
    passages = [("0", "1", 1)]
    for i, floor in enumerate(floors, start=1):
        children.append((str(i), floor))
        if i > 1:
            passages.append((str(i - 1), str(i), 1))
    if top is not None:
        n = str(len(floors) + 1)
        children.append((n, top))
        passages.append((str(len(floors)), n, 1))
    ids = [c for c, _ in children[1:]]
    layout = [[i] for i in reversed(ids)] + [["0"]]
    return Map(name, children, passages, layout)


def town():
    main_building = stacked_building(
        "综合教学楼", "一楼大厅",
        [
            teaching_floor("一楼", [10]),
            teaching_floor("二楼", [11]),
            corridor_floor("三楼", "三楼走廊",
                           [Scene("多媒体教室A", "MultimediaClassroom"),
                            Scene("多媒体教室B", "MultimediaClassroom")]
                           + classrooms(12) + [office(12), toilet()]),
            corridor_floor("四楼", "四楼走廊",
                           [Scene("音乐教室", "MusicClassroom"), Scene("美术教室", "ArtClassroom"),
                            Scene("物理实验室", "Laboratory"), Scene("化学实验室", "Laboratory"),
                            Scene("计算机教室", "ComputerRoom"), toilet()]),
        ],
        top=Scene("天台", "Rooftop", indoor=False))

    primary = stacked_building("小学部教学楼", "小学部门厅", [
        teaching_floor("一楼", [1, 2]),
        teaching_floor("二楼", [3, 4]),
        teaching_floor("三楼", [5, 6], extra=[Scene("小学部音乐教室", "MusicClassroom")]),
    ])
    junior = stacked_building("初中部教学楼", "初中部门厅", [
        teaching_floor("一楼", [7]),
        teaching_floor("二楼", [8]),
        teaching_floor("三楼", [9]),
    ])

    activity = Map("学生活动中心", [
        ("0", Scene("活动中心大厅", "Corridor")),
        ("1", corridor_floor("二楼", "二楼走廊", [
            Scene("社团活动室", "ClubRoom"), Scene("舞蹈室", "DanceRoom"), Scene("广播站", "RadioStation"),
            Scene("学生会办公室", "StudentUnionOffice"), toilet()])),
        ("2", Scene("礼堂", "Auditorium")),
        ("3", corridor_floor("地下室", "地下通道",
                             [Scene("地下室%02d号房" % i, "Basement") for i in range(1, 9)])),
    ], [("0", "1", 1), ("0", "2", 1), ("0", "3", 1)], [["1", "2"], ["0", None], ["3", None]])

    playground = Map("操场", [
        ("0", Scene("环形跑道", "Playground", indoor=False)),
        ("1", Scene("足球场", "Playground", indoor=False)),
        ("2", Scene("篮球场", "Playground", indoor=False)),
        ("3", Scene("网球场", "Playground", indoor=False)),
        ("4", Scene("看台", "Stand", indoor=False)),
    ], [("0", "1", 1), ("0", "2", 2), ("0", "3", 2), ("0", "4", 1), ("1", "4", 1)],
        [["4", "1"], ["0", "2"], [None, "3"]])

    big_restaurant = Map("大餐厅", [
        ("0", Map("一楼", [
            ("0", Scene("一楼餐厅", "Restaurant")),
            ("1", Scene("一楼打饭窗口", "Cafeteria")),
            ("2", Scene("面食窗口", "Cafeteria")),
            ("3", Scene("洗手间", "Toilet")),
        ], [("0", "1", 1), ("0", "2", 1), ("0", "3", 1)], [["1", "2"], ["0", "3"]])),
        ("1", Map("二楼", [
            ("0", Scene("二楼餐厅", "Restaurant")),
            ("1", Scene("二楼打饭窗口", "Cafeteria")),
            ("2", Scene("清真窗口", "Cafeteria")),
        ], [("0", "1", 1), ("0", "2", 1)], [["1", "2"], ["0", None]])),
    ], [("0", "1", 1)], [["1"], ["0"]])

    small_restaurant = Map("小餐厅", [
        ("0", Map("一楼", [
            ("0", Scene("小餐厅", "Restaurant")),
            ("1", Scene("点餐台", "Cafeteria")),
            ("2", Scene("洗手间", "Toilet")),
        ], [("0", "1", 1), ("0", "2", 1)], [["1", "2"], ["0", None]])),
        ("1", Scene("露天茶座", "Restaurant", indoor=False)),
    ], [("0", "1", 1)], [["0", "1"]])

    library = Map("图书馆", [
        ("0", Map("一楼", [
            ("0", Scene("借阅大厅", "Library")),
            ("1", Scene("期刊阅览室", "ReadingRoom")),
            ("2", Scene("自习室", "StudyRoom")),
            ("3", toilet()),
        ], [("0", "1", 1), ("0", "2", 1), ("0", "3", 1)], [["1", "2"], ["0", "3"]])),
        ("1", Map("二楼", [
            ("0", Scene("二楼走廊", "Corridor")),
            ("1", Scene("书库", "Stacks")),
            ("2", Scene("电子阅览室", "ReadingRoom")),
            ("3", Scene("古籍阅览室", "ReadingRoom")),
        ], [("0", "1", 1), ("0", "2", 1), ("0", "3", 1)], [["1", "2"], ["0", "3"]])),
    ], [("0", "1", 1)], [["1"], ["0"]])

    natatorium = Map("游泳馆", [
        ("0", Scene("游泳池", "SwimmingPool")),
        ("1", Scene("男更衣室", "ChangingRoom")),
        ("2", Scene("女更衣室", "ChangingRoom")),
        ("3", Scene("淋浴间", "Shower")),
        ("4", Scene("看台", "Stand")),
    ], [("0", "1", 1), ("0", "2", 1), ("0", "3", 1), ("0", "4", 1)], [["1", "0", "2"], ["3", "4", None]])

    street = Map("商业街", [
        ("0", Scene("街口", "Street", indoor=False)),
        ("1", Scene("书店", "Shop")),
        ("2", Scene("服装店", "Shop")),
        ("3", Scene("奶茶店", "Shop")),
        ("4", Scene("文具店", "Shop")),
    ], [("0", "1", 1), ("1", "2", 1), ("0", "3", 1), ("3", "4", 1)], [["1", "2"], ["0", None], ["3", "4"]])

    administration = Map("行政楼", [
        ("0", Scene("行政楼大厅", "Corridor")),
        ("1", Scene("校长室", "PrincipalOffice")),
        ("2", Scene("教务处", "AcademicOffice")),
        ("3", Scene("医务室", "Infirmary")),
        ("4", Scene("会议室", "MeetingRoom")),
        ("5", toilet()),
    ], [("0", str(i), 1) for i in range(1, 6)], [["1", "2", "3"], ["0", None, None], ["4", "5", None]])

    # Enough beds for the default population of 2800 (about 1230 boys, 1230 girls and 340
    # teachers): 168 rooms of 8 beds for each sex, 120 teacher rooms of 3.
    boys = dormitory_area("男生宿舍区", "男生宿舍区大门", [
        dormitory_building("男生宿舍1号楼", "MaleDormitory", 6, 14),
        dormitory_building("男生宿舍2号楼", "MaleDormitory", 6, 14)])
    girls = dormitory_area("女生宿舍区", "女生宿舍区大门", [
        dormitory_building("女生宿舍1号楼", "FemaleDormitory", 6, 14),
        dormitory_building("女生宿舍2号楼", "FemaleDormitory", 6, 14)])
    teachers = dormitory_area("教师公寓", "教师公寓大门", [
        dormitory_building("教师公寓A栋", "TeacherDormitory", 6, 10),
        dormitory_building("教师公寓B栋", "TeacherDormitory", 6, 10)])

    children = [
        ("0", Scene("校门", "Gate", indoor=False)),
        ("1", main_building),
        ("2", Scene("中心广场", "Square", indoor=False)),
        ("3", activity),
        ("4", primary),
        ("5", junior),
        ("6", playground),
        ("7", Scene("小树林", "Grove", indoor=False)),
        ("8", Scene("喷泉", "Fountain", indoor=False)),
        ("9", boys),
        ("10", big_restaurant),
        ("11", Scene("超市", "Shop")),
        ("12", girls),
        ("13", library),
        ("14", natatorium),
        ("15", teachers),
        ("16", small_restaurant),
        ("17", street),
        ("18", administration),
        ("19", Scene("湖畔", "Lakeside", indoor=False)),
        ("20", Scene("公共厕所", "Toilet")),
    ]
    passages = [
        ("0", "8", 2), ("0", "11", 2), ("0", "19", 3), ("0", "17", 3), ("11", "17", 2),
        ("8", "2", 2), ("8", "4", 3), ("8", "1", 3), ("8", "16", 2),
        ("2", "1", 2), ("2", "3", 2), ("2", "10", 3), ("2", "7", 2), ("2", "16", 2), ("2", "18", 3),
        ("2", "20", 1), ("11", "20", 1),
        ("1", "5", 2), ("1", "13", 3), ("1", "7", 2),
        ("5", "4", 2), ("5", "13", 2), ("4", "19", 3),
        ("3", "14", 3), ("3", "18", 2), ("3", "6", 3),
        ("7", "12", 3), ("7", "10", 2), ("7", "13", 2),
        ("10", "9", 2), ("10", "14", 3), ("10", "12", 3),
        ("9", "6", 2), ("9", "12", 3),
        ("13", "15", 3), ("12", "15", 3),
        ("14", "6", 2), ("16", "11", 2), ("16", "18", 2), ("18", "17", 3),
    ]
    layout = [
        ["15", "12", "9", "6"],
        ["13", "7", "10", "14"],
        ["5", "1", "2", "3"],
        ["4", "8", "16", "18"],
        ["19", "0", "11", "17"],
        [None, None, "20", None],
    ]
    return Map("学园镇", children, passages, layout)


# ---------------------------------------------------------------- writing

def write_json(path, value):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        json.dump(value, out, ensure_ascii=False, indent=2)
        out.write("\n")


def write_node(folder, node):
    os.makedirs(folder, exist_ok=True)
    if isinstance(node, Scene):
        write_json(os.path.join(folder, "Scene.json"),
                   {"SceneName": node.name, "InOutDoor": "In" if node.indoor else "Out",
                    "SceneTag": node.tag})
        return
    ids = [n for n, _ in node.children]
    if len(set(ids)) != len(ids):
        sys.exit("duplicate node in map %s" % node.name)
    edges = {n: {} for n in ids}
    for a, b, minutes in node.passages:
        if a not in edges or b not in edges:
            sys.exit("passage %s-%s of map %s names no node" % (a, b, node.name))
        edges[a][b] = minutes
        edges[b][a] = minutes
    write_json(os.path.join(folder, "Map.json"), {"MapName": node.name, "PathEdge": edges})
    lines = node.layout(node) if callable(node.layout) else grid_drawing(node)
    with open(os.path.join(folder, "Map"), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    for n, child in node.children:
        write_node(os.path.join(folder, n), child)


# ---------------------------------------------------------------- English names

ENGLISH = {
    "学园镇": "Velmora School Town", "校门": "School Gate", "中心广场": "Central Square",
    "小树林": "Grove", "喷泉": "Fountain", "超市": "Supermarket", "湖畔": "Lakeside",
    "公共厕所": "Public Toilet", "卫生间": "Toilet", "洗手间": "Washroom", "门厅": "Entrance Hall",
    "一楼": "First Floor", "二楼": "Second Floor", "三楼": "Third Floor", "四楼": "Fourth Floor",
    "综合教学楼": "Main Teaching Building", "一楼大厅": "Ground Floor Hall", "天台": "Rooftop",
    "多媒体教室A": "Multimedia Classroom A", "多媒体教室B": "Multimedia Classroom B",
    "音乐教室": "Music Classroom", "美术教室": "Art Classroom", "物理实验室": "Physics Laboratory",
    "化学实验室": "Chemistry Laboratory", "计算机教室": "Computer Room",
    "小学部教学楼": "Primary School Building", "小学部门厅": "Primary School Hall",
    "小学部音乐教室": "Primary Music Classroom", "初中部教学楼": "Junior High Building",
    "初中部门厅": "Junior High Hall", "学生活动中心": "Student Activity Center",
    "活动中心大厅": "Activity Center Hall", "社团活动室": "Club Room", "舞蹈室": "Dance Studio",
    "广播站": "Radio Station", "学生会办公室": "Student Union Office", "礼堂": "Auditorium",
    "地下室": "Basement", "地下通道": "Underground Passage", "操场": "Sports Ground",
    "环形跑道": "Running Track", "足球场": "Football Pitch", "篮球场": "Basketball Court",
    "网球场": "Tennis Court", "看台": "Stands", "大餐厅": "Large Restaurant",
    "一楼餐厅": "Ground Floor Dining Hall", "一楼打饭窗口": "Ground Floor Serving Counter",
    "面食窗口": "Noodle Counter", "二楼餐厅": "Upper Dining Hall",
    "二楼打饭窗口": "Upper Serving Counter", "清真窗口": "Halal Counter", "小餐厅": "Small Restaurant",
    "点餐台": "Order Counter", "露天茶座": "Open-air Tea Terrace", "图书馆": "Library",
    "借阅大厅": "Lending Hall", "期刊阅览室": "Periodicals Room", "自习室": "Study Room",
    "书库": "Stacks", "电子阅览室": "Digital Reading Room", "古籍阅览室": "Rare Books Room",
    "游泳馆": "Natatorium", "游泳池": "Swimming Pool", "男更衣室": "Men's Changing Room",
    "女更衣室": "Women's Changing Room", "淋浴间": "Showers", "商业街": "Shopping Street",
    "街口": "Street Corner", "书店": "Bookshop", "服装店": "Clothing Shop", "奶茶店": "Milk Tea Shop",
    "文具店": "Stationery Shop", "行政楼": "Administration Building",
    "行政楼大厅": "Administration Hall", "校长室": "Principal's Office", "教务处": "Academic Office",
    "医务室": "Infirmary", "会议室": "Meeting Room", "男生宿舍区": "Boys' Dormitories",
    "男生宿舍区大门": "Boys' Dormitory Gate", "男生宿舍1号楼": "Boys' Dormitory 1",
    "男生宿舍2号楼": "Boys' Dormitory 2", "女生宿舍区": "Girls' Dormitories",
    "女生宿舍区大门": "Girls' Dormitory Gate", "女生宿舍1号楼": "Girls' Dormitory 1",
    "女生宿舍2号楼": "Girls' Dormitory 2", "教师公寓": "Teachers' Apartments",
    "教师公寓大门": "Teachers' Apartments Gate", "教师公寓A栋": "Teachers' Apartments A",
    "教师公寓B栋": "Teachers' Apartments B",
    "时间:{year}年{month}月{day}日{hour}点{minute}分": "Time: {year}-{month}-{day} {hour}:{minute}",
}
GRADES_EN = {"一年级": "Grade 1", "二年级": "Grade 2", "三年级": "Grade 3", "四年级": "Grade 4",
             "五年级": "Grade 5", "六年级": "Grade 6", "初一": "Grade 7", "初二": "Grade 8",
             "初三": "Grade 9", "高一": "Grade 10", "高二": "Grade 11", "高三": "Grade 12"}
FLOORS_EN = dict(zip(FLOOR_NAMES, ["First", "Second", "Third", "Fourth", "Fifth", "Sixth"]))


def english_name(text):
    """The English name of a map or scene name, or None."""
    if text in ENGLISH:
        return ENGLISH[text]
    for grade, english in GRADES_EN.items():
        if text.startswith(grade + "(") and text.endswith(")班"):
            return "%s Class %s" % (english, text[len(grade) + 1:-2])
        if text in (grade + "组办公室", grade + "年级组办公室"):
            return "%s Teachers' Office" % english
    for floor, english in FLOORS_EN.items():
        if text == floor + "走廊":
            return "%s Floor Corridor" % english
        if text == floor + "盥洗室":
            return "%s Floor Washroom" % english
    if text.endswith("室") and text[:-1].isdigit():
        return "Room " + text[:-1]
    if text.startswith("地下室") and text.endswith("号房"):
        return "Basement Room " + text[3:-2]
    return None


def fill_english(po_path):
    """Gives empty or fuzzy English entries whose source is a name of the town its English
    name (a fuzzy entry is msgmerge's guess from a similar old text)."""
    blocks = open(po_path, encoding="utf-8").read().split("\n\n")
    filled = 0
    for b, block in enumerate(blocks):
        lines = block.split("\n")
        ids = [i for i, line in enumerate(lines) if line.startswith('msgid "')]
        strs = [i for i, line in enumerate(lines) if line.startswith('msgstr "')]
        if len(ids) != 1 or len(strs) != 1 or strs[0] != ids[0] + 1 or strs[0] != len(lines) - 1:
            continue  # headers, plural or multi-line entries are not names
        fuzzy = any(line.startswith("#,") and "fuzzy" in line for line in lines)
        if lines[strs[0]] != 'msgstr ""' and not fuzzy:
            continue
        english = english_name(json.loads(lines[ids[0]][6:]))
        if not english:
            continue
        kept = []
        for line in lines[:ids[0]]:
            if line.startswith("#|"):
                continue
            if line.startswith("#,"):
                flags = [f.strip() for f in line[2:].split(",") if f.strip() != "fuzzy"]
                if not flags:
                    continue
                line = "#, " + ", ".join(flags)
            kept.append(line)
        blocks[b] = "\n".join(kept + [lines[ids[0]], "msgstr " + json.dumps(english, ensure_ascii=False)])
        filled += 1
    open(po_path, "w", encoding="utf-8").write("\n\n".join(blocks))
    print("%s: %d names translated" % (po_path, filled))


def main():
    if sys.argv[1:] == ["--fill-english"]:
        fill_english(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "po", "en_US.po"))
        return
    root = os.path.normpath(ROOT)
    if os.path.isdir(root):
        shutil.rmtree(root)
    write_node(root, town())


if __name__ == "__main__":
    main()
