# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags for a packaged build, as dpkg-buildflags gives them with every
# hardening feature asked for: fortified C library calls, a read-only relocation table and
# every symbol bound at start-up (relro, bindnow), stack protection.
find_program(TAVOLEN_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(tavolen_dpkg_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${TAVOLEN_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type keeps choosing optimisation and debugging information, and the compiler
  # keeps the source paths: only what hardens is taken.
  list(FILTER flags EXCLUDE REGEX "^(-O.*|-g.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
tavolen_dpkg_buildflags(CPPFLAGS hardening_cppflags)
tavolen_dpkg_buildflags(CXXFLAGS hardening_cxxflags)
tavolen_dpkg_buildflags(LDFLAGS hardening_ldflags)
# Fortified calls need the optimiser; a Debug build would only warn about it.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  message(FATAL_ERROR "TAVOLEN_DEBIAN_HARDENING needs an optimised build (Release or RelWithDebInfo)")
endif()
add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})
message(STATUS "Debian hardening: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
