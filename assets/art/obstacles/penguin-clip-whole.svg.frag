<clipPath id="block"><rect x="0" y="0" width="100" height="100"/></clipPath>
