# The build's settings. Each is a cache variable (cmake --preset release -DhotlineNumber=...) and
# becomes a constant of the same name in the generated header "BuildSettings.h".

function(pelmora_setting name default description)
  set(${name} "${default}" CACHE STRING "${description}")
  string(APPEND PELMORA_SETTINGS "inline constexpr auto ${name} = R\"setting(${${name}})setting\";\n")
  set(PELMORA_SETTINGS "${PELMORA_SETTINGS}" PARENT_SCOPE)
endfunction()

pelmora_setting(serverBaseUrl "http://127.0.0.1:8720/index.php?g=App&" "The text in front of every shop query")
pelmora_setting(articleServerUrl "" "Scheme and host of the article server; empty for the shop's own")
pelmora_setting(shareLandingUrl "https://pelmora.example/app" "The page that a share links to")
pelmora_setting(webPlaceholderUrl "about:blank" "What a web view loads before an HTML text")
pelmora_setting(hotlineNumber "400-000-0000" "The customer-service number")
pelmora_setting(thirdLoginPassword "000000" "The password of accounts registered through QQ or WeChat")
pelmora_setting(socialAppKey "000000000000" "The social SDK's application key")
pelmora_setting(socialRedirectUri "https://pelmora.example/social" "Where the social platforms redirect to")
pelmora_setting(sinaAppKey "0000000000" "Sina application key")
pelmora_setting(sinaAppSecret "00000000000000000000000000000000" "Sina application secret")
pelmora_setting(weiboAppKey "000000000" "Weibo application key")
pelmora_setting(weiboAppSecret "00000000000000000000000000000000" "Weibo application secret")
pelmora_setting(wechatAppId "wx0000000000000000" "WeChat application id")
pelmora_setting(wechatAppSecret "00000000000000000000000000000000" "WeChat application secret")
pelmora_setting(qqAppKey "0000000000000000" "QQ application key")
pelmora_setting(qqAppId "0000000000" "QQ application id")

set(PELMORA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PELMORA_GENERATED_DIR}/BuildSettings.h @ONLY)
