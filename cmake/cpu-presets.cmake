# Writes the presets of every CPU of cmake/cpus.cmake, as CMakePresets.json includes them: for
# each, the configure, build and test presets <arch> and package-<arch>, the package preset
# package-<arch>, and the workflows test-<arch> and package-<arch>. Presets cannot loop over a
# list, so the file is made here and checked in.
#
# Usage: cmake -P cmake/cpu-presets.cmake          writes cmake/presets-cpus.json
#        cmake -DCHECK=ON -P cmake/cpu-presets.cmake   fails unless that file is what it writes
include(${CMAKE_CURRENT_LIST_DIR}/cpus.cmake)
set(presets ${CMAKE_CURRENT_LIST_DIR}/presets-cpus.json)

set(configure "")
set(build "")
set(test "")
set(package "")
set(workflow "")
foreach(cpu IN LISTS PONTOZAS_CPUS)
    string(REGEX MATCH "^([^ ]+) +([^ ]+) +[^ ]+ +[^ ]+ +[^ ]+ +(.+)$" found "${cpu}")
    set(arch ${CMAKE_MATCH_1})
    set(triplet ${CMAKE_MATCH_2})
    set(words "${CMAKE_MATCH_3} (${arch})")
    string(APPEND configure
        "    {\"name\": \"${arch}\", \"inherits\": \"linux-cross\", \"displayName\": \"Tests for Linux on ${words} under qemu-user\", \"cacheVariables\": {\"PONTOZAS_TRIPLET\": \"${triplet}\"}},\n"
        "    {\"name\": \"package-${arch}\", \"inherits\": [\"hardened\", \"${arch}\"], \"displayName\": \"Release packages for Linux on ${words}, with their tests\"},\n")
    foreach(name ${arch} package-${arch})
        string(APPEND build "    {\"name\": \"${name}\", \"configurePreset\": \"${name}\"},\n")
        string(APPEND test
            "    {\"name\": \"${name}\", \"inherits\": \"tests\", \"configurePreset\": \"${name}\"},\n")
    endforeach()
    string(APPEND package "    {\"name\": \"package-${arch}\", \"inherits\": \"packages\", \"configurePreset\": \"package-${arch}\"},\n")
    string(APPEND workflow
        "    {\"name\": \"test-${arch}\", \"steps\": [\n"
        "      {\"type\": \"configure\", \"name\": \"${arch}\"},\n"
        "      {\"type\": \"build\", \"name\": \"${arch}\"},\n"
        "      {\"type\": \"test\", \"name\": \"${arch}\"}\n"
        "    ]},\n"
        "    {\"name\": \"package-${arch}\", \"steps\": [\n"
        "      {\"type\": \"configure\", \"name\": \"package-${arch}\"},\n"
        "      {\"type\": \"build\", \"name\": \"package-${arch}\"},\n"
        "      {\"type\": \"test\", \"name\": \"package-${arch}\"},\n"
        "      {\"type\": \"package\", \"name\": \"package-${arch}\"}\n"
        "    ]},\n")
endforeach()
# A JSON list of the lines, without the comma after the last.
foreach(list configure build test package workflow)
    string(REGEX REPLACE ",\n$" "\n" ${list} "${${list}}")
endforeach()

set(text "{
  \"version\": 6,
  \"include\": [\"presets-base.json\"],
  \"configurePresets\": [
${configure}  ],
  \"buildPresets\": [
${build}  ],
  \"testPresets\": [
${test}  ],
  \"packagePresets\": [
${package}  ],
  \"workflowPresets\": [
${workflow}  ]
}
")
if(CHECK)
    file(READ ${presets} checked_in)
    if(NOT checked_in STREQUAL text)
        message(FATAL_ERROR "${presets} is not what cmake/cpus.cmake makes: "
            "run `cmake -P cmake/cpu-presets.cmake`")
    endif()
else()
    file(WRITE ${presets} "${text}")
endif()
