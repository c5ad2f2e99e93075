# Texts a spreadsheet would misread, exported by the console driver: "_x0041_" is stored with its
# underscore escaped so that it reads back as typed rather than as "A", and the non-characters
# U+FFFE and U+FFFF, which XML does not allow, in the same escaped form.
set(work ${CMAKE_CURRENT_BINARY_DIR}/export-escaping)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/unpacked)
string(ASCII 239 191 190 fffe)
string(ASCII 239 191 191 ffff)
file(WRITE ${work}/script "open Form2
type Form2.Text1 _x0041_
type Form2.Text2 a${fffe}b
type Form2.Text3 c${ffff}d
type Form2.Text4 _X00e9_x_x12_
export Form2 ${work}/Form2.xlsx
")
execute_process(COMMAND ${CLI} ${work}/script OUTPUT_VARIABLE printed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fincalc-cli failed:\n${printed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${work}/Form2.xlsx WORKING_DIRECTORY ${work}/unpacked
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the workbook is not a zip archive")
endif()
file(READ ${work}/unpacked/xl/sharedStrings.xml strings)
foreach(text "<t>_x005F_x0041_</t>" "<t>a_xFFFE_b</t>" "<t>c_xFFFF_d</t>" "<t>_X00e9_x_x12_</t>")
  string(FIND "${strings}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the workbook lacks ${text}:\n${strings}")
  endif()
endforeach()
foreach(raw ${fffe} ${ffff})
  string(FIND "${strings}" "${raw}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the workbook holds a character XML does not allow:\n${strings}")
  endif()
endforeach()
