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

# A DLL named exactly as given (no "lib" prefix), with stdcall names undecorated.
function(qv_plain_dll target output_name)
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "${output_name}")
endfunction()
