# Batches that keep the world's definition apart.
#
# A unity batch is rebuilt when any of its files changes, so a batch that mixes one file
# reading the whole world (core/cache.h) with seven that do not rebuilds all eight whenever a
# world record changes. Here the files that include the world's definition, directly or
# through a header that does, are batched only with each other, and every other file only
# with files like it; within each kind the neighbouring order is kept.
#
# Which file includes what is read when CMake configures, from its #include lines written as
# paths below src/, tests/ or bench/ (as the sources write them). A file that starts or stops
# including the world later is still built correctly, only in the batch of its old kind,
# until the next configure.

# The include names ("core/cache.h", "save/save_world_fixture.h") of the headers below
# `roots` that include the world's definition, directly or through another such header.
function(velmora_world_headers out_var)
  set(world_headers "core/cache.h")
  set(candidates)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE headers "${root}/*.h")
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH name "${root}" "${header}")
      file(STRINGS "${header}" includes REGEX "^#include \"")
      list(APPEND candidates "${name}")
      set(includes_of_${name} "${includes}")
    endforeach()
  endforeach()
  # Each pass adds the headers that include one found in the pass before; it ends when a pass
  # finds nothing new.
  set(grew TRUE)
  while(grew)
    set(grew FALSE)
    foreach(name IN LISTS candidates)
      if(name IN_LIST world_headers)
        continue()
      endif()
      foreach(known IN LISTS world_headers)
        string(FIND "${includes_of_${name}}" "#include \"${known}\"" at)
        if(NOT at EQUAL -1)
          list(APPEND world_headers "${name}")
          set(grew TRUE)
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out_var} "${world_headers}" PARENT_SCOPE)
endfunction()

# Puts the sources of `target` into unity groups of at most `batch_size` files, files that
# include one of `world_headers` apart from the rest.
function(velmora_group_unity_batches target batch_size world_headers)
  get_target_property(sources ${target} SOURCES)
  set(world_count 0)
  set(light_count 0)
  foreach(source IN LISTS sources)
    get_source_file_property(skipped "${source}" SKIP_UNITY_BUILD_INCLUSION)
    if(skipped OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(STRINGS "${source}" includes REGEX "^#include \"")
    set(kind light)
    foreach(known IN LISTS world_headers)
      string(FIND "${includes}" "#include \"${known}\"" at)
      if(NOT at EQUAL -1)
        set(kind world)
        break()
      endif()
    endforeach()
    math(EXPR batch "${${kind}_count} / ${batch_size}")
    math(EXPR ${kind}_count "${${kind}_count} + 1")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${kind}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()
