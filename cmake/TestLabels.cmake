# SPDX-License-Identifier: MIT
# Every test carries one label, its kind, and the test presets choose by it:
#   unit       the model and the settings on their own (ctest --preset unit)
#   window     the window, offscreen and under Xvfb (ctest --preset window)
#   system     the program and its tools as a whole: started as a user or the desktop starts
#              it, with faults injected, the quick-start scripts, the benchmarks' smoke runs
#   packaging  installing, the desktop entry, AppStream, the Debian package, licence lines
# A folder's tests all take the folder's label, GoogleTest's discovered cases included: the
# folder is added with add_test_folder(<folder> <label>) instead of add_subdirectory. A test of
# another kind goes into a folder of that kind; a LABELS property on one test would give it
# two labels.

function(add_test_folder folder label)
    if(NOT label MATCHES "^(unit|window|system|packaging)$")
        message(FATAL_ERROR
            "add_test_folder(${folder} ${label}): the label is unit, window, system or packaging")
    endif()
    add_subdirectory(${folder})
    set_property(DIRECTORY ${folder} PROPERTY LABELS ${label})
endfunction()

# Stops the configuration where a folder under `directory` registers tests but has no label:
# its tests would run in no preset but the full set.
function(require_test_labels directory)
    get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
    get_property(discovered DIRECTORY ${directory} PROPERTY TEST_INCLUDE_FILES)
    get_property(label DIRECTORY ${directory} PROPERTY LABELS)
    if((tests OR discovered) AND NOT label)
        message(FATAL_ERROR "${directory} registers tests without a label: "
                            "add the folder with add_test_folder(<folder> <label>)")
    endif()
    get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        require_test_labels(${folder})
    endforeach()
endfunction()
