<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>Mapa do local</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>Portão</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Voo</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>Chegada</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passageiro</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Assento</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Local do evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Participante</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Acesso</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>Este passe não pode ser mostrado</translation>
    </message>
</context>
<context>
    <name>FieldView</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PassBack</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>Verso do passe</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>Mostrar frente</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Portão</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Assento</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passageiro</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>Este código de barras é grande demais para ser mostrado neste tamanho</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>Este tipo de código de barras não pode ser mostrado</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>O conteúdo do código de barras é longo demais para o seu tipo</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>O código de barras não tem conteúdo</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>O conteúdo do código de barras não pode ser codificado</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>Código PDF417</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Código Aztec</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Código de barras Code 128</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Código de barras Code 39</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Código de barras Codabar</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>Código de barras EAN-13</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>Código de barras Interleaved 2 of 5</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A barcode&apos;s kind, then its alternative text, as a screen reader says them</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Tessary::LoadError</name>
    <message>
        <source>No error</source>
        <translation>Nenhum erro</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Este não é um arquivo comum</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>Este arquivo não é um arquivo ZIP</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>Os dados não podem ser lidos como arquivo compactado porque não permitem acesso aleatório</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>Este arquivo compactado não é um passe: ele não contém pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>Um arquivo contido no arquivo compactado é grande demais</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>Um arquivo contido no arquivo compactado está danificado</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>A descrição do passe não é um JSON válido</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>A descrição do passe não é um objeto JSON</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>O passe usa uma versão de formato que esta biblioteca não suporta</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>O passe não tem estilo conhecido (cartão de embarque, cupom, ingresso de evento, genérico ou cartão de loja)</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>O conjunto não tem item com este nome</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>O conjunto é maior do que esta biblioteca lê de um conjunto</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>Este item é ele próprio um conjunto; conjuntos dentro de conjuntos não são abertos</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>Nenhum passe tem uma data para pôr em um calendário.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: apenas arquivos locais podem ser gravados</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 deve ser um de %2</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>O campo não tem valor</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>O valor de um campo deve ser um texto ou um número, não </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>é um número</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>O campo tem um estilo de data, mas seu valor </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>O código da moeda deve ter três letras maiúsculas (ISO 4217), como EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>A mensagem de alteração deve conter %@, onde entra o novo valor</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>Um campo deve ser um objeto, não </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>O campo não tem uma chave em texto</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>A chave </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> é usada por outro campo do passe</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>Um grupo de campos deve ser um array, não </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>%1 campos de cabeçalho; um app de carteira mostra no máximo 3</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>%1 outras ocorrências dos mesmos tipos foram omitidas</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>é uma imagem JPEG</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>é uma imagem GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>é uma imagem WebP</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>é um PNG otimizado para iOS (CgBI), que só o decodificador da Apple lê</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>não começa com um cabeçalho PNG</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>A imagem não pode ser decodificada como PNG: </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>A imagem tem %1×%2 pixels, grande demais para decodificar (no máximo %3 pixels)</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 pixels; no fator %3, um app de carteira mostra no máximo %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>Um app de carteira recusa um passe sem icon.png</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>%1 imagens foram verificadas apenas pelo cabeçalho PNG: as imagens do pacote somam mais de %2 pixels</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>ele não tem objeto %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 está ausente</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 não é do tipo %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 não é %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>O passe pede o layout %1, mas %2; ele é desenhado como %3</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>O passe não tem estilo clássico além de posterGeneric; apps de carteira que não conhecem o layout de pôster não podem adicioná-lo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>“%1” não é um fuso horário conhecido; os horários são mostrados no fuso horário de quem visualiza</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>%1 ações em destaque; um app de carteira mostra apenas as %2 primeiras</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>a entrada não é um objeto</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>a entrada não tem date, nem startDate e endDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>um intervalo precisa de startDate e endDate como datas</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>seu endDate é anterior ao seu startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>Um app de carteira ignora esta data relevante: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>manifest.json não pode ser lido, então o pacote é considerado sem manifesto</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>O pacote não tem manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json tem %1 bytes, demais para um manifesto</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json não é um objeto JSON</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>O manifesto lista este arquivo mais de uma vez; um app de carteira pode usar qualquer uma das somas de verificação</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>A soma de verificação deve ser um texto de 40 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>O manifesto lista um arquivo que o pacote não contém</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>O arquivo não está listado em manifest.json</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>O SHA-1 do arquivo é %1, manifest.json informa %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>o nome contém um caractere de controle</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>o nome é um caminho absoluto</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>o nome contém uma barra invertida</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>o nome começa com uma letra de unidade</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>o nome contém um caractere de controle ou texto inválido</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>o nome tem uma parte vazia, “.” ou “..”</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>O pacote está vazio, não é um arquivo ZIP</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>O pacote não é um arquivo ZIP legível: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>Os cabeçalhos do arquivo ZIP se contradizem</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>O arquivo compactado tem %1 entradas; apenas as primeiras %2 foram lidas</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>Nome de entrada inseguro: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>O arquivo compactado contém este nome mais de uma vez</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>Há uma pasta onde deveria haver um arquivo</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>A entrada não informa tamanho</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>A entrada é grande demais para verificar (%1 bytes; no máximo %2 para este arquivo)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>A entrada é grande demais para verificar (%1 bytes)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>A entrada não pode ser lida: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>O nome é usado tanto para um arquivo quanto para uma pasta</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>Um conjunto contém apenas pacotes de passes (.pkpass); um app de carteira ignora este arquivo</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>O item é ele próprio um conjunto; um app de carteira não abre um conjunto dentro de um conjunto</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Este não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>O arquivo é maior que %1 MiB, grande demais para um pacote de passe</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>um booleano</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>um texto</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>um array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>não é uma data e hora W3C como 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>não tem fuso horário</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>não é uma data e hora reais</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>A chave obrigatória está ausente</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>O valor é %1, não %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion deve ser 1</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>Nenhuma das chaves boardingPass, coupon, eventTicket, generic e storeCard está presente</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>Mais de uma chave de estilo: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>Um cartão de embarque precisa de um transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>O transitType deve ser um de: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>A data </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>A cor </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> não está na forma rgb(r, g, b) descrita para apps de carteira</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> não é uma cor</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 contém apenas dígitos, letras maiúsculas, espaço e -.$/+%; outros caracteres são lidos pelo leitor como os pares full-ASCII com que são escritos</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar contém apenas dígitos e -$:/.+, entre caracteres de início e fim de A a D quando o conteúdo os informa</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 contém 12 dígitos, ou 13 cujo último é o dígito verificador</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF contém apenas uma quantidade par de dígitos</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>O conteúdo é mais longo que os %1 caracteres que um código de barras linear comporta</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>Um código de barras deve ser um objeto, não </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>O formato do código de barras deve ser um de: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>O código de barras precisa de um conteúdo em texto (message)</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>O código de barras precisa de uma messageEncoding como iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>; um app de carteira ignora este código de barras e mostra em seu lugar: </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL e authenticationToken andam juntos</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>A URL do serviço web </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> não é uma URL válida</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>Um app de carteira só se comunica com um serviço web via https</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>O token de autenticação deve ter pelo menos 16 caracteres</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>A coordenada está fora do intervalo</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>A coordenada deve ser um número, não </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>%1 locais; um app de carteira usa apenas os 10 primeiros</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>Um local deve ser um objeto</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>%1 beacons; um app de carteira usa apenas os 10 primeiros</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>Um beacon precisa de uma proximityUUID em texto</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>O pacote não tem pass.json no nível superior</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json não é um JSON válido (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> em </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json tem uma vírgula excedente em </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>; não é JSON estrito</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>; não é JSON estrito, e esta biblioteca não consegue ler o passe</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json deve conter um objeto JSON</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>um horário ilegível</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>No certificado de assinatura, %1 é %2; pass.json informa %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>A assinatura não diz quando foi feita, então a validade do certificado foi avaliada no momento atual</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>A assinatura não informa a hora da assinatura, e o certificado de assinatura só é válido </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>, não agora</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>A assinatura diz ter sido feita em %1, data que ainda está por vir; o certificado e sua cadeia foram avaliados no momento atual</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>O certificado de assinatura só é válido %1, não agora</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>O certificado de assinatura só é válido %1, não agora; ele e sua cadeia foram avaliados no momento de assinatura informado pela assinatura, %2</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>Assinado em %1, mas o certificado de assinatura só é válido %2</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>Assinado em %1, quando o certificado de assinatura não era válido (ele é válido %2); ele e sua cadeia foram avaliados no momento atual</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>O certificado de assinatura não é um certificado Pass Type ID: falta a extensão Pass Type ID (%1)</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>O certificado de assinatura não é um certificado Pass Type ID: seu uso estendido de chave não inclui a assinatura de passes (%1)</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>um nome ilegível</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>A verificação da cadeia está desativada, então a cadeia de certificados do signatário não foi verificada</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>O arquivo CA </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> não pode ser lido: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>o certificado raiz da Apple</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>o arquivo CA</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>A cadeia de certificados não chega até </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (nem a assinatura nem </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> contém o emissor </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>O certificado intermediário %1 não está na assinatura; um app de carteira confia apenas no certificado raiz</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>não é um arquivo PEM: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>ele não contém certificado PEM</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>é grande demais para ser um arquivo CA</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>o certificado raiz embutido não carrega</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>A assinatura não pode ser lida, então o pacote é considerado não assinado</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>O pacote não tem assinatura</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>A assinatura não é uma estrutura signed-data PKCS #7 / CMS</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>A assinatura incorpora seu conteúdo; ela deve ser separada de manifest.json</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>A assinatura não contém certificado de assinatura</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>A assinatura sobre manifest.json não pode ser verificada: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>O arquivo strings não é válido na codificação que seus primeiros bytes indicam (UTF-8, ou UTF-16 pela marca de ordem de bytes ou por bytes nulos)</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>Não é possível analisar o arquivo strings: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>O texto está traduzido em outro idioma, mas não neste</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>A ser anunciado</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fileira</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Assentos</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Assento</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Corredor</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Como chegar</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Estacionamento</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>Pagar estacionamento</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>Transporte público</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>Política de bolsas</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>Produtos oficiais</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>Pedir comida</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>Transferir o ingresso</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>Vender o ingresso</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>Site do local</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>Enviar e-mail ao local</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>Ligar para o local</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>Ver a programação</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>Assistir ao trailer</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>Ouvir a música</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>Mostrar o local</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>Adicionar saldo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>Benefícios de membro</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>Agendar horário</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>Reservar carro</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>Reservar voo</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>Reservar hospedagem</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>Ofertas e recompensas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Local do evento</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>ele não tem estilo %1</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>ele não é para viagem aérea</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>a tag %1 está ausente</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>a tag %1 não é do tipo %2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>Não foi possível desenhar %1: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Informações adicionais</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>Guia do evento</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>Serviços da companhia aérea</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>Gerenciar a reserva</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>Trocar o assento</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Fazer upgrade</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>Adicionar bagagem</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>Rastrear bagagem</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>Informar bagagem extraviada</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>Acesso à sala VIP</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimento</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>Solicitar cadeira de rodas</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>Registrar um animal de serviço</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>Site da companhia aérea</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>Enviar e-mail à companhia aérea</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>Ligar para a companhia aérea</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>Apenas pastas locais podem ser listadas.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>O arquivo não existe (procurado em %1)</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>O arquivo é maior que %1 MiB.</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>Apenas arquivos locais podem ser abertos.</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>Nenhum passe do conjunto pode ser lido: %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>A origem não é um arquivo local</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>O arquivo CA não é um arquivo local</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>Nenhum certificado em %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>A conexão foi encerrada antes de a resposta estar completa</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>Os cabeçalhos da resposta passam de %1 bytes</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>A resposta do serviço web não é HTTP</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>A resposta é maior que %1 bytes</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>O pacote não carrega como passe: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>O passe não indica nenhum serviço web</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>O passe não tem token de autenticação</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>O token de autenticação contém caracteres de controle</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>O identificador do tipo de passe ou o número de série é . ou .., que nenhum caminho de requisição pode conter</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>A URL do serviço web não é válida</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>O serviço web não usa HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>O serviço web usa o esquema não suportado </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>Nenhuma resposta completa em %1 ms</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>O certificado TLS do servidor não pode ser verificado: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>O serviço web respondeu %1 sem um endereço de destino</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>Mais de %1 redirecionamentos</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>Os redirecionamentos formam um ciclo</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>Redirecionado de HTTPS para </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>Redirecionado: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>O passe está atualizado</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>O serviço web recusou o token de autenticação</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>O serviço web não conhece o passe</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>O serviço web não tem mais o passe</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>O serviço web respondeu HTTP %1</translation>
    </message>
    <message>
        <source>The update was cancelled</source>
        <translation>A atualização foi cancelada</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json não informa o tipo de passe e a equipe do seu signatário</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>A atualização de um passe assinado não está assinada corretamente: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>A atualização está assinada por outra equipe</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>A resposta não é um passe: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>A resposta é um passe de outro tipo de passe</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>A resposta é um passe com outro número de série</translation>
    </message>
</context>
<context>
    <name>Tessary::WalletFolder</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the backup holds more than a bundle may</source>
        <translation>o backup contém mais do que um pacote permite</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 é um link simbólico; escolha o próprio arquivo</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 é uma pasta; escolha um nome de arquivo</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 é somente leitura</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: a pasta %2 não existe</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: não é possível gravar na pasta %2</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1: não é possível gravar ali: %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1: não é possível colocar o arquivo no lugar: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>O arquivo é maior que %1 MiB.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1: maior do que um pacote comporta (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1: deixado de fora, pois não parava de mudar durante a leitura</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1: não é possível copiar para %2: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1: não há nome livre para ele em %2</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>A carteira não tem pasta local.</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: não é possível criar a pasta</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 não está na carteira</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1: não é possível colocá-lo no lugar; a cópia mais antiga está na lixeira: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1: não é possível movê-lo para a lixeira</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1: a pasta da carteira não existe</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1: não há arquivos a exportar</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1: apenas arquivos locais podem ser adicionados</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>Nenhum passe foi escolhido.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: apenas arquivos locais podem ser gravados</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>A data do passe é posterior ao ano 3000, que os calendários não guardam; nenhum evento foi criado.</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>This is not a regular file</source>
        <translation>Este não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file is too large for a pass</source>
        <translation>O arquivo é grande demais para um passe</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>Não é possível manter uma cópia de segurança: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>Não é possível gravar o novo passe: </translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>Mostrar verso</translation>
    </message>
</context>
</TS>
