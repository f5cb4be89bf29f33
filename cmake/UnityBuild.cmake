# SPDX-License-Identifier: GPL-3.0-or-later
# The game's libraries compile in batches of their sources (CMake's unity build: each batch
# is one source that includes up to eight of them). The compiler then reads the headers they
# share, ours, Qt's and the standard library's, and writes the debugging information of their
# types once a batch instead of once a source, which more than halves the time the window's
# 34 sources take.
#
# In a batch a source sees what the sources before it declared: two helpers of one name in
# unnamed namespaces of the same library no longer compile, and a `using namespace` at file
# level reaches the sources after it. So each helper gets a name of its own; a source that
# must keep its own is compiled alone (set_source_files_properties(... PROPERTIES
# SKIP_UNITY_BUILD_INCLUSION ON)). The tests, whose helpers repeat names from file to file,
# compile source by source, against the very libraries the program links. tools/clang-tidy
# checks each source on its own. -DTAVOLEN_UNITY_BUILD=OFF compiles everything source by
# source, as when a compiler message is to point at a single file's compilation.
option(TAVOLEN_UNITY_BUILD "Compile the game's libraries in batches of sources" ON)

# tavolen_unity_build(TARGET...): compiles the sources of each TARGET in batches.
function(tavolen_unity_build)
  if(TAVOLEN_UNITY_BUILD)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON)
  endif()
endfunction()
