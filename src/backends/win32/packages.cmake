# The Windows packages, made on every build from the same staged folder: the portable zip
# (Lentix-<version>-win64.zip, the folder Lentix-<version> inside) and the NSIS installer
# (Lentix-<version>-setup.exe), both beside lentix.exe.
find_program(LENTIX_MAKENSIS makensis REQUIRED DOC "NSIS's compiler, which makes the installer")

set(package_name Lentix-${PROJECT_VERSION})
set(stage ${CMAKE_CURRENT_BINARY_DIR}/package/${package_name})
set(lentix_zip ${CMAKE_BINARY_DIR}/${package_name}-win64.zip)
set(lentix_setup ${CMAKE_BINARY_DIR}/${package_name}-setup.exe)
set(documents ${PROJECT_SOURCE_DIR}/Readme.txt ${PROJECT_SOURCE_DIR}/LICENSE)
file(GLOB_RECURSE skin_files CONFIGURE_DEPENDS RELATIVE ${LENTIX_SKINS_DIR} ${LENTIX_SKINS_DIR}/*)
list(SORT skin_files)

# The installer's file list, and the uninstaller's: it removes only what was installed, so
# that a skin the user put in the program's folder stays, and the folders with it. A file
# it cannot remove is a failure; a folder it cannot remove holds the user's own files.
# A skin's name may hold a "$", which NSIS reads as a variable's in the texts the installer
# uses as it runs (though not in the paths File reads as it is made).
set(install_lines "  SetOutPath \"$INSTDIR\"\n")
set(remove_lines "")
set(folder_lines "")
foreach(name lentix.exe Readme.txt LICENSE)
  string(APPEND install_lines "  File \"${stage}/${name}\"\n")
  string(APPEND remove_lines "  Delete \"$INSTDIR\\${name}\"\n")
endforeach()
set(skin_folders "")
set(last_folder "")
foreach(file ${skin_files})
  get_filename_component(folder Skins/${file} DIRECTORY)
  if(NOT folder STREQUAL last_folder)
    set(last_folder ${folder})
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(REPLACE "$" "$$" windows_folder "${windows_folder}")
    string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    while(NOT folder STREQUAL "")
      list(APPEND skin_folders ${folder})
      get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
  endif()
  string(APPEND install_lines "  File \"${stage}/Skins/${file}\"\n")
  string(REPLACE "/" "\\" windows_file "Skins/${file}")
  string(REPLACE "$" "$$" windows_file "${windows_file}")
  string(APPEND remove_lines "  Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES skin_folders)
# The deepest folders first: sorted backwards, a folder comes after the folders inside it.
list(SORT skin_folders ORDER DESCENDING)
foreach(folder ${skin_folders})
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(REPLACE "$" "$$" windows_folder "${windows_folder}")
  string(APPEND folder_lines "  RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
set(installed_files ${CMAKE_CURRENT_BINARY_DIR}/installed_files.nsh)
file(CONFIGURE OUTPUT ${installed_files} CONTENT
  "; Made by CMake: the files the installer puts in place and the uninstaller removes.\n!macro InstallFiles\n${install_lines}!macroend\n\n!macro RemoveFiles\n${remove_lines}!macroend\n\n!macro RemoveFolders\n${folder_lines}!macroend\n")

set(staged_lentix ${stage}/lentix.exe)
configure_file(installer/lentix.nsi.in ${CMAKE_CURRENT_BINARY_DIR}/lentix.nsi @ONLY)

list(TRANSFORM skin_files PREPEND ${LENTIX_SKINS_DIR}/ OUTPUT_VARIABLE skin_paths)
# The executable goes without its debugging information.
add_custom_command(OUTPUT ${lentix_zip} ${lentix_setup}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_STRIP} -o ${stage}/lentix.exe $<TARGET_FILE:lentix>
  COMMAND ${CMAKE_COMMAND} -E copy ${documents} ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${LENTIX_SKINS_DIR} ${stage}/Skins
  COMMAND ${CMAKE_COMMAND} -E rm -f ${lentix_zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage}/.. ${CMAKE_COMMAND} -E tar cf ${lentix_zip} --format=zip ${package_name}
  COMMAND ${LENTIX_MAKENSIS} -V2 -INPUTCHARSET UTF8 ${CMAKE_CURRENT_BINARY_DIR}/lentix.nsi
  DEPENDS lentix ${documents} ${skin_paths} ${CMAKE_CURRENT_BINARY_DIR}/lentix.nsi ${installed_files} ${lentix_icon}
  COMMENT "Making ${package_name}-win64.zip and ${package_name}-setup.exe")
add_custom_target(lentix_windows_packages ALL DEPENDS ${lentix_zip} ${lentix_setup})
