# Copies the files of FROM into TO, but leaves every data set alone of which the user has put a file there, in
# whatever letter case. LEDGER holds the checksums of what was copied before, and so tells ours from theirs.
# A data set that is missing altogether comes back only while TO holds no file of the user's town, so that the
# sample's never mixes with theirs; the manual and the legend's symbols are the program's and always come back.
cmake_minimum_required(VERSION 3.25)

set(program_own hilfe zeiche)

if(EXISTS "${LEDGER}")
    file(STRINGS "${LEDGER}" ours)
endif()

file(GLOB offered RELATIVE "${FROM}" "${FROM}/*")
foreach(name IN LISTS offered)
    cmake_path(GET name STEM stem)
    string(TOLOWER "${stem}" stem)
    list(APPEND offered_stems "${stem}")
endforeach()

file(GLOB present RELATIVE "${TO}" "${TO}/*")
foreach(name IN LISTS present)
    string(TOLOWER "${name}" lower)
    if(lower MATCHES "^(.*)\\.(shp|shx|dbf|mdb|rtf)$")
        set(stem "${CMAKE_MATCH_1}")
        list(APPEND present_stems "${stem}")
        file(MD5 "${TO}/${name}" sum)
        if(NOT "${sum} ${name}" IN_LIST ours)
            list(APPEND theirs "${stem}")
            if(stem IN_LIST offered_stems AND NOT stem IN_LIST program_own)
                set(their_town TRUE)
            endif()
        endif()
    endif()
endforeach()

file(MAKE_DIRECTORY "${TO}")
foreach(name IN LISTS offered)
    cmake_path(GET name STEM stem)
    string(TOLOWER "${stem}" stem)
    if(stem IN_LIST theirs OR (their_town AND NOT stem IN_LIST present_stems AND NOT stem IN_LIST program_own))
        continue()
    endif()
    file(MD5 "${FROM}/${name}" sum)
    if(NOT "${sum} ${name}" IN_LIST ours)
        file(APPEND "${LEDGER}" "${sum} ${name}\n")
    endif()
    file(COPY_FILE "${FROM}/${name}" "${TO}/${name}" ONLY_IF_DIFFERENT)
endforeach()
