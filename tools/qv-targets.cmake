# qv_version_info(target "File name" "Description"): every binary carries a VERSIONINFO.
function(qv_version_info target file_name description)
    set(QV_FILE_NAME "${file_name}")
    set(QV_DESCRIPTION "${description}")
    if(file_name MATCHES "\\.exe$")
        set(QV_FILE_TYPE VFT_APP)
    else()
        set(QV_FILE_TYPE VFT_DLL)
    endif()
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
    configure_file("${PROJECT_SOURCE_DIR}/tools/version.rc.in" "${out}" @ONLY)
    target_sources(${target} PRIVATE "${out}")
endfunction()

# qv_dll(target "File.dll" "Description" [UNDECORATED] [OUTPUT_DIRECTORY dir]): every DLL with code
# goes through here, named exactly as given (no "lib" prefix, the suffix as spelled) and with a
# VERSIONINFO. UNDECORATED: stdcall exports under their plain names (Name, not Name@N), for
# libraries that are looked up by name with GetProcAddress.
function(qv_dll target file_name description)
    cmake_parse_arguments(D "UNDECORATED" "OUTPUT_DIRECTORY" "" ${ARGN})
    string(REGEX REPLACE "\\.[^.]*$" "" base_name "${file_name}")
    string(REGEX MATCH "\\.[^.]*$" suffix "${file_name}")
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "${base_name}" SUFFIX "${suffix}")
    if(D_OUTPUT_DIRECTORY)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${D_OUTPUT_DIRECTORY}")
    endif()
    if(D_UNDECORATED)
        target_link_options(${target} PRIVATE -Wl,--kill-at)
    endif()
    qv_version_info(${target} "${file_name}" "${description}")
    # The entry point of framework/dllentry gives back the thread-local-storage slots that the
    # statically linked runtime takes, so that loading and unloading costs the host nothing.
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/framework/dllentry/DllEntry.cpp)
    target_link_options(${target} PRIVATE -Wl,--entry=_QvDllEntry@12)
endfunction()
